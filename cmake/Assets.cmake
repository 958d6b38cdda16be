# Programs look for content beside their bin/ folder: in assets/, as authored, and in generated/, as built from it.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
set(WICKWARD_GENERATED ${PROJECT_BINARY_DIR}/generated)

find_file(WICKWARD_FONT NanumSquareRoundB.ttf PATHS /usr/share/fonts/truetype/nanum REQUIRED)
configure_file(${WICKWARD_FONT} ${WICKWARD_GENERATED}/fonts/main.ttf COPYONLY)

add_custom_target(assets)
