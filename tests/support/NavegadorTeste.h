#pragma once
// Web pages we write, loaded in headless Chromium (Debian's `chromium`): the
// test appends a script to a copy of the page that does what a person would
// (ticks, types, clicks) and writes what it saw, as URI-encoded JSON, into
// <pre id="registro">; the page is loaded with --dump-dom and that record read
// back.
//
//   const QJsonObject r = RegistroNoChromium(caminhoDaPagina);
//   if (r.isEmpty()) QSKIP(...) or QFAIL(...);

#include <QJsonObject>
#include <QString>

// The record the page's test script wrote; an empty object, with a warning,
// when Chromium is missing, did not finish or the page wrote none.
// orcamentoMs is the virtual time the page is given to run its scripts.
QJsonObject RegistroNoChromium(const QString &pagina, int orcamentoMs = 5000);
