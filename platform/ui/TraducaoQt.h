#pragma once
// Qt's own texts (file and folder pickers, standard buttons, the print dialog)
// in Brazilian Portuguese, from the translations that come with Qt.

// Installs them in the running application, once; true when they are in place.
// Call it after the application object is created.
bool InstalarTraducaoQt();

// Brazilian Portuguese as the program's language for dates and numbers: the
// default locale (what QLocale() formats and the date and number boxes show)
// and the dates of Qt's file pickers, which follow the system locale's time
// category (LC_TIME). Call it first in main, with main's argv: when the
// program did not start with LC_TIME in Portuguese it starts itself again
// (same process) with it.
void AdotarPortuguesBrasil(char **argv);
