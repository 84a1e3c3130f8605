find_file(FONT_REGULAR LXGWWenKai-Regular.ttf PATHS /usr/share/fonts/truetype/lxgw-wenkai REQUIRED)
find_file(FONT_BOLD LXGWWenKai-Bold.ttf PATHS /usr/share/fonts/truetype/lxgw-wenkai REQUIRED)

# The script works out for itself what has changed, so it runs at every build.
add_custom_target(assets ALL
  COMMAND ${PROJECT_SOURCE_DIR}/tools/art/package_assets.py ${PROJECT_BINARY_DIR}/assets
          --cache ${PROJECT_BINARY_DIR}/../art-cache --regular ${FONT_REGULAR} --bold ${FONT_BOLD}
  COMMENT "Packaging assets")
