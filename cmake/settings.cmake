# The settings of a build. The defaults make a game that works offline; a release sets its own with -D.

set(BRISQUEL_APP_VERSION "1.0.0" CACHE STRING "The app's version name: integers separated by dots")
set(BRISQUEL_DB_KEY "x'6b1f0c9a52e74d38a0c5f1e29b7d4406c83a5e17f92d60b4713ce8a59d024fb6'" CACHE STRING
    "The database key in SQLCipher's raw form, x'<64 hex digits>'. Saves made with another key can't be read")
set(BRISQUEL_SERVER_TIME_KEY "development-time-key" CACHE STRING "The key of a server-time exchange")
set(BRISQUEL_SERVER_TIME_IV "development-time-iv" CACHE STRING "The initialisation vector of that exchange")
set(BRISQUEL_SCRAMBLE "93" CACHE STRING "The byte that scrambles master documents, 0 to 255; the server's must agree")
set(BRISQUEL_CDN_URL "" CACHE STRING "The content-delivery server; empty for the archives in the package")
set(BRISQUEL_POLICY_SITE "https://brisquel.example" CACHE STRING "The site that holds the terms and privacy pages")
set(BRISQUEL_ATTRIBUTION_KEY "DEVELOPMENT000000000000000000000" CACHE STRING "The attribution SDK's API key")
string(REPEAT "0" 74 development_key_tail)
set(BRISQUEL_AD_SDK_KEY "development-${development_key_tail}" CACHE STRING "The app's key with the ad-mediation service")
set(BRISQUEL_BANNER_AD_ID "00000000000000b1" CACHE STRING "The ad unit of the bottom banner")
set(BRISQUEL_RECTANGLE_AD_ID "00000000000000b2" CACHE STRING "The ad unit of the rectangle banner")
set(BRISQUEL_VIDEO_AD_ID "00000000000000a1" CACHE STRING "The ad unit of the rewarded video")

if(NOT BRISQUEL_APP_VERSION MATCHES "^[0-9]+(\\.[0-9]+)*$")
    message(FATAL_ERROR "BRISQUEL_APP_VERSION must be integers separated by dots")
endif()
if(NOT BRISQUEL_SCRAMBLE MATCHES "^(0|[1-9][0-9]*)$" OR BRISQUEL_SCRAMBLE GREATER 255)
    message(FATAL_ERROR "BRISQUEL_SCRAMBLE must be a decimal number from 0 to 255")
endif()
# A passphrase would work, but be stretched anew at every save: some thirty times slower.
string(REPEAT "[0-9a-fA-F]" 64 raw_key_digits)
if(NOT BRISQUEL_DB_KEY MATCHES "^x'${raw_key_digits}'$")
    message(FATAL_ERROR "BRISQUEL_DB_KEY must be x' followed by 64 hexadecimal digits and '")
endif()

set(BRISQUEL_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${BRISQUEL_GENERATED_DIR}/build_settings.h @ONLY)
