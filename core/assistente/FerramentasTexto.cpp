/*
 * Provides the word-processor actions of the assistant editors as free functions over a QTextEdit.
 * Character actions merge a format holding only the changed property, so the selection's other
 * properties stay as they are. Paragraph actions rewrite the block format under the cursor. The
 * font and print dialogs go through two function-local statics that setSeletorFonte and
 * setConfirmarImpressao replace; while a static is empty, the Qt dialog runs. RTF files are read
 * through Rtf, with Cp1252's import decoder for plain text, and written through QSaveFile.
 */
#include "FerramentasTexto.h"

#include "Cp1252.h"
#include "Dialogs.h"
#include "Rtf.h"

#include <QFile>
#include <QFontDialog>
#include <QLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>

namespace FerramentasTexto {

namespace {

const QString kFiltroRtf = QStringLiteral("Rich Text Format (*.rtf)");

// Created on first use and shared by every editor for the life of the program; empty until a
// setter fills it.
SeletorFonte &seletorFonte()
{
    static SeletorFonte s;
    return s;
}

ConfirmarImpressao &confirmarImpressao()
{
    static ConfirmarImpressao c;
    return c;
}

} // namespace

// Takes effect for every later call; an empty function brings back QFontDialog.
void setSeletorFonte(SeletorFonte seletor)
{
    seletorFonte() = std::move(seletor);
}

void setConfirmarImpressao(ConfirmarImpressao confirmar)
{
    confirmarImpressao() = std::move(confirmar);
}

QToolButton *botao(QWidget *pai, QLayout *barra, const char *nome, const QString &dica, const QString &texto)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(dica);
    b->setText(texto);
    b->setAutoRaise(true);
    barra->addWidget(b);
    return b;
}

void alternarEstilo(QTextEdit *editor, Estilo estilo)
{
    const QTextCharFormat atual = editor->currentCharFormat();
    QTextCharFormat f;
    switch (estilo) {
    case Estilo::Negrito:
        // Any weight at or above Bold turns Normal, and any lighter weight turns Bold.
        f.setFontWeight(atual.fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
        break;
    case Estilo::Italico:
        f.setFontItalic(!atual.fontItalic());
        break;
    case Estilo::Sublinhado:
        f.setFontUnderline(!atual.fontUnderline());
        break;
    }
    // With a selection the change applies to it; without one it applies to what is typed next.
    // Only the property set in f changes.
    editor->mergeCurrentCharFormat(f);
}

void alternarMarcadores(QTextEdit *editor)
{
    QTextCursor c = editor->textCursor();
    // Inside a list, the block leaves the list and its indent is reset to 0; otherwise a
    // disc-bullet list is created at the cursor.
    if (QTextList *lista = c.currentList()) {
        lista->remove(c.block());
        QTextBlockFormat f = c.blockFormat();
        f.setIndent(0);
        c.setBlockFormat(f);
    } else {
        c.createList(QTextListFormat::ListDisc);
    }
}

void alinhar(QTextEdit *editor, Qt::Alignment alinhamento)
{
    editor->setAlignment(alinhamento);
}

void recuar(QTextEdit *editor, double passo)
{
    QTextCursor c = editor->textCursor();
    QTextBlockFormat f = c.blockFormat();
    const double atual = f.leftMargin();
    // Example: margin 10 with step -15 gives 0 (10 <= 15); margin 20 with step -15 gives 5. A
    // positive step always adds.
    f.setLeftMargin(passo < 0 && atual <= -passo ? 0.0 : atual + passo);
    c.setBlockFormat(f);
}

void escolherFonte(QTextEdit *editor, QWidget *parent)
{
    const QFont atual = editor->currentCharFormat().font();
    std::optional<QFont> fonte;
    // A seam that returns nullopt counts as a cancel, like the dialog's ok flag left false.
    if (seletorFonte()) {
        fonte = seletorFonte()(atual, parent);
    } else {
        bool ok = false;
        const QFont escolhida = QFontDialog::getFont(&ok, atual, parent);
        if (ok)
            fonte = escolhida;
    }
    // When cancelled, the format is left untouched.
    if (!fonte)
        return;
    QTextCharFormat f;
    f.setFont(*fonte);
    editor->mergeCurrentCharFormat(f);
}

void imprimir(QTextEdit *editor, QWidget *parent)
{
    QPrinter impressora;
    impressora.setDocName(QStringLiteral("Document"));
    bool imprimir;
    // The seam receives the printer to configure, and true means print.
    if (confirmarImpressao()) {
        imprimir = confirmarImpressao()(impressora, parent);
    } else {
        QPrintDialog dialogo(&impressora, parent);
        imprimir = dialogo.exec() == QDialog::Accepted;
    }
    if (imprimir)
        editor->print(&impressora);
}

bool abrirRtf(QTextEdit *editor, const QString &titulo, QString *escolhido)
{
    const QString arquivo = Dialogs::openFile(titulo, {}, kFiltroRtf);
    // An empty path is a cancel: the editor and escolhido stay as they were.
    if (arquivo.isEmpty())
        return false;
    // The path is set before reading, so escolhido holds it even when the read fails.
    if (escolhido)
        *escolhido = arquivo;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        Dialogs::error(QStringLiteral("Erro: ") + f.errorString());
        return false;
    }
    const QByteArray bytes = f.readAll();
    // RTF bytes go straight into the document; any other bytes are decoded as an imported text
    // file.
    if (Rtf::isRtf(bytes)) {
        Rtf::setContent(editor->document(), bytes);
        return true;
    }
    // A plain text file is read as every imported text file is.
    const Cp1252::ImportedText lido = Cp1252::decodeImported(bytes);
    if (!lido.ok()) {
        Dialogs::error(QStringLiteral("Erro: ") + lido.message());
        return false;
    }
    Rtf::setContent(editor->document(), lido.text.toUtf8()); // valid UTF-8: read as such
    return true;
}

bool salvarRtf(QTextEdit *editor, const QString &titulo)
{
    const QString arquivo = Dialogs::saveFile(titulo, {}, kFiltroRtf);
    if (arquivo.isEmpty())
        return false;
    QSaveFile f(arquivo);
    // QSaveFile replaces the target only on commit, so a failed write leaves any existing file as
    // it was. A failure in opening, writing or committing shows errorString.
    if (!f.open(QIODevice::WriteOnly) || f.write(Rtf::fromDocument(editor->document())) < 0 || !f.commit()) {
        Dialogs::error(QStringLiteral("Erro: ") + f.errorString());
        return false;
    }
    return true;
}

} // namespace FerramentasTexto
