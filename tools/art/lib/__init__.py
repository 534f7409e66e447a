"""Shared helpers of the art scripts: meshes, glTF files, PNG files, a preview rasteriser, city props."""
