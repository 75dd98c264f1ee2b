# The tables are shipped as they are written.

copy_assets(data)
