"""Everything that draws: each function returns SVG mark-up."""
