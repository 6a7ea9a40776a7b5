# What a build may choose, with -D<name>=<value>. With the defaults nothing leaves the player's machine.
option(ZUMLET_HAS_ADS "Show adverts between stages (store build)" OFF)
option(ZUMLET_IS_OUYA "Build for the television console" OFF)

# The online services. Without a server address the boards are kept on the device, and no analytics are sent.
set(ZUMLET_LEADERBOARD_SERVER "" CACHE STRING "Address of a Nakama server")
set(ZUMLET_LEADERBOARD_SERVER_KEY "defaultkey" CACHE STRING "Its server key")
set(ZUMLET_LEADERBOARD_GENERIC "zumlet_best_scores" CACHE STRING "Id of the board of scores")
set(ZUMLET_LEADERBOARD_TOTAL_BUGS "zumlet_total_kills" CACHE STRING "Id of the board of all-time kills")
set(ZUMLET_ANALYTICS_SERVER "" CACHE STRING "Address of a Matomo server")
set(ZUMLET_ANALYTICS_ID "" CACHE STRING "Its site id")
set(ZUMLET_ADMOB_ID "house" CACHE STRING "The advert unit's id")

# Links. %ID% stands for the application's id.
set(ZUMLET_APP_ID "org.example.zumlet" CACHE STRING "The application's id in the store")
set(ZUMLET_STUDIO_URL "https://example.org/" CACHE STRING "The studio's web site")
set(ZUMLET_OTHER_GAME_URL "https://example.org/pellix-attack" CACHE STRING "The page of the studio's other game")
set(ZUMLET_STORE_PAGE_URL "https://example.org/store/%ID%" CACHE STRING "The store's page, for sharing")
set(ZUMLET_RATE_URL_GPLAY "https://example.org/store/%ID%/reviews" CACHE STRING "The rating page for market GPLAY")
set(ZUMLET_RATE_URL_IOS "https://example.org/ios/%ID%" CACHE STRING "The rating page for market iOS")
set(ZUMLET_RATE_URL_S "https://example.org/s/%ID%" CACHE STRING "The rating page for market S")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.cpp.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.cpp @ONLY)
target_sources(data PRIVATE ${PROJECT_BINARY_DIR}/generated/BuildSettings.cpp)
