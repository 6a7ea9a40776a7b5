# What a build may choose, with -D<name>=<value>. With the defaults nothing leaves the player's machine.
option(ZUMLET_HAS_ADS "Show adverts between stages (store build)" OFF)
option(ZUMLET_IS_OUYA "Build for the television console" OFF)

set(ZUMLET_ANALYTICS_ID "" CACHE STRING "Analytics id of the desktop build; empty for none")
set(ZUMLET_MOBILE_ANALYTICS_ID "" CACHE STRING "Analytics id of the mobile build; empty for none")

set(ZUMLET_STUDIO_URL "https://example.org/" CACHE STRING "The studio's web site")
set(ZUMLET_OTHER_GAME_URL "https://example.org/pellix-attack" CACHE STRING "The page of the studio's other game")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.cpp.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.cpp @ONLY)
target_sources(data PRIVATE ${PROJECT_BINARY_DIR}/generated/BuildSettings.cpp)
