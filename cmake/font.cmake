# Puts the interface's typeface into the package.

find_file(BRISQUEL_FONT Mplus2-ExtraBold.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED
    DOC "The typeface of the interface; it needs Latin and Japanese")
configure_file(${BRISQUEL_FONT} ${BRISQUEL_PACKAGE_DIR}/fonts/interface.otf COPYONLY)
