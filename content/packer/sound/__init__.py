"""Synthesised music, effects and voices."""
