#pragma once
// Qt's own texts (file and folder pickers, standard buttons, the print dialog)
// in Brazilian Portuguese, from the translations that come with Qt.

// Installs them in the running application, once; true when they are in place.
// Call it after the application object is created.
bool InstalarTraducaoQt();
