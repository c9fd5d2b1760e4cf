#pragma once
// The texts a new controller's terms start with: the DPO designation term and
// the privacy-committee nomination term. Plain text; the runs of X are
// placeholders the user replaces in the term's editor.

#include <QString>

QString ModeloTermoDPO();
QString ModeloTermoComite();
