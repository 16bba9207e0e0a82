# Puts the interface's typefaces into the package.

find_file(BRISQUEL_FONT Mplus2-ExtraBold.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED
    DOC "The typeface of the interface; it needs Latin and Japanese")
configure_file(${BRISQUEL_FONT} ${BRISQUEL_PACKAGE_DIR}/fonts/interface.otf COPYONLY)
find_file(BRISQUEL_SYMBOL_FONT Symbola_hint.ttf PATHS /usr/share/fonts/truetype/ancient-scripts REQUIRED
    DOC "Draws what the interface's typeface lacks, such as the emoji typed into a name")
configure_file(${BRISQUEL_SYMBOL_FONT} ${BRISQUEL_PACKAGE_DIR}/fonts/symbols.ttf COPYONLY)
