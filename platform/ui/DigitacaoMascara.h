#pragma once

// Masked boxes (a date "99/99/9999" and the like) take what is typed wherever
// the cursor stands: a key typed past the last filled position lands in the
// first blank one, as though the text were typed from the start. Installed once
// on the application, it serves every form.
void InstalaDigitacaoMascara();
