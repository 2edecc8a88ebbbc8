"""Cookie Cascade art generator: one palette, one shading style, written as SVG for nanosvg."""
