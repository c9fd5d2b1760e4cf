/*
 * Rewrites an .xlsx package in memory so liborcus can read it: relationship parts get relative
 * targets in place of absolute ones, inline-string cells become shared-string references, and the
 * 1904 date flag is read from the main workbook part. prepararXlsx reads the flag first and then
 * walks every .rels and .xml entry once. It collects each rewritten part in a hash keyed by entry
 * name and builds a new archive through PacoteZip::comEntradas only if something changed. Inline
 * texts go into saida->textosEmLinha in the order the parts are visited, so their numbering
 * continues from one sheet to the next.
 */
#include "PacoteXlsx.h"

#include <QDir>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "PacoteZip.h"

namespace office {

namespace {

// "xl/_rels/workbook.xml.rels" describes "xl/workbook.xml": its targets are
// relative to "xl"; "_rels/.rels" describes the package root.
QString pastaDoDono(const QString &nomeRels)
{
    // Drops the last two path segments: "xl/_rels/workbook.xml.rels" gives "xl" and "_rels/.rels"
    // gives "", the package root.
    return nomeRels.section(QLatin1Char('/'), 0, -3);
}

QByteArray relativizarAlvos(const QString &nomeRels, const QByteArray &xml, bool *mudou, QString *erro)
{
    *mudou = false;
    // The leading slash makes the folder absolute, so for "/xl/worksheets/sheet1.xml" with folder
    // "/xl" relativeFilePath yields "worksheets/sheet1.xml".
    const QDir pasta(QLatin1Char('/') + pastaDoDono(nomeRels));
    QXmlStreamReader r(xml);
    QByteArray saida;
    QXmlStreamWriter w(&saida);
    // Returns an empty array on the first XML error, with *erro naming the part; the caller treats
    // empty as failure.
    while (!r.atEnd()) {
        r.readNext();
        if (r.hasError()) {
            *erro = QStringLiteral("%1: %2").arg(nomeRels, r.errorString());
            return {};
        }
        // Every token except a Relationship start tag is copied as it is, including the
        // Relationship end tag, which closes the element written by hand below.
        if (!r.isStartElement() || r.name() != QLatin1String("Relationship")) {
            w.writeCurrentToken(r);
            continue;
        }
        const QXmlStreamAttributes atributos = r.attributes();
        // Targets marked External are not part names and are never rewritten.
        const bool externo = atributos.value(QLatin1String("TargetMode")) == QLatin1String("External");
        QXmlStreamAttributes novos;
        for (const QXmlStreamAttribute &a : atributos) {
            // Only a Target that starts with '/' is changed, and only then is *mudou set, so
            // untouched .rels parts are left out of the rebuilt package.
            if (!externo && a.name() == QLatin1String("Target") && a.value().startsWith(QLatin1Char('/'))) {
                novos.append(a.namespaceUri().toString(), a.name().toString(),
                             pasta.relativeFilePath(a.value().toString()));
                *mudou = true;
            } else {
                novos.append(a);
            }
        }
        // The start tag is rebuilt because writeCurrentToken would copy the old attributes; its
        // namespace declarations are copied so prefixes still resolve.
        w.writeStartElement(r.namespaceUri().toString(), r.name().toString());
        for (const QXmlStreamNamespaceDeclaration &ns : r.namespaceDeclarations())
            w.writeNamespace(ns.namespaceUri().toString(), ns.prefix().toString());
        w.writeAttributes(novos);
    }
    return saida;
}

// Each <c t="inlineStr"> becomes <c t="s"> whose <v> numbers its text in
// *textos (from PrimeiroTextoEmLinha on); the text is that of the <t>
// elements of its <is>, phonetic runs left out.
QByteArray trocarTextosEmLinha(const QString &nome, const QByteArray &xml, QStringList *textos, QString *erro)
{
    QXmlStreamReader r(xml);
    QByteArray saida;
    QXmlStreamWriter w(&saida);
    // celulaEmLinha is true between an inlineStr <c> and its end tag; dentroDoIs is the stack of
    // elements open under <is>, and while it is non-empty nothing is written.
    bool celulaEmLinha = false;
    QString uriCelula;
    QStringList dentroDoIs; // elements open inside <is>, <is> itself first
    QString texto;
    while (!r.atEnd()) {
        r.readNext();
        if (r.hasError()) {
            *erro = QStringLiteral("%1: %2").arg(nome, r.errorString());
            return {};
        }
        if (!dentroDoIs.isEmpty()) {
            if (r.isStartElement()) {
                dentroDoIs << r.name().toString();
            } else if (r.isEndElement()) {
                dentroDoIs.removeLast();
                // Closing </is> empties the stack and writes one <v> in place of the whole
                // subtree: the first inline text gets PrimeiroTextoEmLinha + 0, the next + 1,
                // across all sheets.
                if (dentroDoIs.isEmpty()) {
                    w.writeTextElement(uriCelula, QStringLiteral("v"),
                                       QString::number(PrimeiroTextoEmLinha + quint32(textos->size())));
                    textos->append(texto);
                }
            } else if (r.isCharacters() && dentroDoIs.last() == QLatin1String("t") &&
                       !dentroDoIs.contains(QLatin1String("rPh"))) {
                texto += r.text();
            }
            continue;
        }
        if (r.isStartElement() && r.name() == QLatin1String("c")) {
            QXmlStreamAttributes atributos = r.attributes();
            celulaEmLinha = atributos.value(QLatin1String("t")) == QLatin1String("inlineStr");
            if (!celulaEmLinha) {
                w.writeCurrentToken(r);
                continue;
            }
            uriCelula = r.namespaceUri().toString();
            QXmlStreamAttributes novos;
            // Only the unprefixed t attribute becomes "s"; r, s and any others are copied
            // unchanged.
            for (const QXmlStreamAttribute &a : atributos)
                novos.append(a.name() == QLatin1String("t") && a.namespaceUri().isEmpty()
                                 ? QXmlStreamAttribute(QStringLiteral("t"), QStringLiteral("s"))
                                 : a);
            w.writeStartElement(uriCelula, r.name().toString());
            for (const QXmlStreamNamespaceDeclaration &ns : r.namespaceDeclarations())
                w.writeNamespace(ns.namespaceUri().toString(), ns.prefix().toString());
            w.writeAttributes(novos);
        } else if (celulaEmLinha && r.isStartElement() && r.name() == QLatin1String("is")) {
            dentroDoIs << QStringLiteral("is");
            texto.clear();
        } else {
            // Ending the cell here keeps a later <is> outside an inlineStr cell from being taken
            // for inline text.
            if (r.isEndElement() && r.name() == QLatin1String("c"))
                celulaEmLinha = false;
            w.writeCurrentToken(r);
        }
    }
    return saida;
}

// The part the package root names as its main document ("xl/workbook.xml").
QString partePrincipal(const PacoteZip &pacote)
{
    QXmlStreamReader r(pacote.ler(QStringLiteral("_rels/.rels")));
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("Relationship") &&
            r.attributes().value(QLatin1String("Type")).endsWith(QLatin1String("/officeDocument"))) {
            QString alvo = r.attributes().value(QLatin1String("Target")).toString();
            // Leading slashes are removed so the name matches the zip entry names.
            while (alvo.startsWith(QLatin1Char('/')))
                alvo.remove(0, 1);
            return alvo;
        }
    }
    // Used when the root relationships are missing or name no main document.
    return QStringLiteral("xl/workbook.xml");
}

bool usaData1904(const PacoteZip &pacote)
{
    QXmlStreamReader r(pacote.ler(partePrincipal(pacote)));
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("workbookPr")) {
            const auto v = r.attributes().value(QLatin1String("date1904"));
            // Only "1" or "true" turn the 1904 system on; any other value, or no attribute, means
            // off.
            return v == QLatin1String("1") || v == QLatin1String("true");
        }
        if (r.isStartElement() && r.name() == QLatin1String("sheets"))
            return false; // workbookPr comes before the sheet list
    }
    return false;
}

} // namespace

bool prepararXlsx(const PacoteZip &pacote, const QByteArray &bytes, PacoteXlsx *saida, QString *erro)
{
    saida->bytes = bytes;
    saida->textosEmLinha.clear();
    // Read from the original package before any rewriting; a missing or unreadable main part gives
    // false.
    saida->data1904 = usaData1904(pacote);

    QHash<QString, QByteArray> corrigidas;
    const QStringList nomes = pacote.entradas();
    for (const QString &nome : nomes) {
        const bool rels = nome.endsWith(QLatin1String(".rels"));
        if (!rels && !nome.endsWith(QLatin1String(".xml")))
            continue;
        bool ok = false;
        // Parts that fail to read, including those over the size limit of PacoteZip::ler, stop the
        // whole preparation.
        const QByteArray xml = pacote.ler(nome, &ok);
        if (!ok) {
            *erro = QStringLiteral("%1: parte ilegível").arg(nome);
            return false;
        }
        if (rels) {
            bool mudou = false;
            const QByteArray novo = relativizarAlvos(nome, xml, &mudou, erro);
            // An empty result means relativizarAlvos hit an XML error and has already set *erro.
            if (novo.isEmpty())
                return false;
            if (mudou)
                corrigidas.insert(nome, novo);
        } else if (!rels && xml.contains("inlineStr")) {
            const QByteArray novo = trocarTextosEmLinha(nome, xml, &saida->textosEmLinha, erro);
            if (novo.isEmpty())
                return false;
            corrigidas.insert(nome, novo);
        }
    }
    // Nothing changed: saida->bytes stays the original package, which was copied at the start.
    if (corrigidas.isEmpty())
        return true;
    saida->bytes = PacoteZip::comEntradas(bytes, corrigidas, erro);
    // comEntradas returns empty on failure and sets *erro, so false here carries its reason.
    return !saida->bytes.isEmpty();
}

} // namespace office
