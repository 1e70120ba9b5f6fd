"""The content packer."""
