#pragma once
// A date typed as dd/mm/yyyy in a line edit, bound to a DATE column:
//
//   m_vencimento = new CampoData(ui->edtVENCTO, "VENCTO_TER", CampoData::Escrita::AoDigitar, this);
//   m_vencimento->setDataset(qryTER);
//   m_vencimento->setMensagens("Data de Vencimento inválida");       // empty allowed
//   ...
//   if (const QString m = m_vencimento->recusa(); !m.isEmpty()) ...  // refuse, focus the box
//
// Whatever the form checks itself, a row is not stored while one of its date
// boxes holds a text that is no date (an incomplete or impossible one, or a
// year outside ANO_DATA_MINIMO..ANO_DATA_MAXIMO):
// GravarDataset asks aceitarDatas() first, which shows that box's refusal and
// focuses it, its page brought forward. Without words of its own a box is
// refused naming its label (the QLabel whose buddy it is) or setRotulo().
//
// The box takes the mask "99/99/9999" and shows the row's date (blank when
// NULL). A digit typed past the first free place of the mask goes to that
// place, wherever the cursor stands. With Escrita::AoDigitar what is typed
// reaches the row (only while it is being edited) at once: a whole, possible
// date, else NULL; with Escrita::AoGravar the row is written by gravar() only,
// after the form's checks, and the box keeps what was typed until then.
//
// A box may have a calendar (comCalendario()): an arrow at its right end, or
// Alt+Down or F4, opens a month to pick the day from; the day picked is put in
// the box as though typed. The box is typed into the same way with or without
// it: a whole date, over a selection or not, is the box's date, or is refused.

#include <QCalendarWidget>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>

#include "DataDigitada.h"

class Dataset;
class QAction;

class CampoData : public QObject
{
    Q_OBJECT
public:
    enum class Escrita
    {
        AoDigitar,
        AoGravar
    };

    // The box gets the mask and the "dbField" property; parent defaults to the box.
    CampoData(QLineEdit *caixa, const QString &campo, Escrita escrita, QObject *parent = nullptr);
    ~CampoData() override;

    // The row the box shows and writes (it may change between showings).
    void setDataset(Dataset *dataset);
    Dataset *dataset() const { return m_ds; }
    QLineEdit *caixa() const { return m_caixa; }
    QString campo() const { return m_campo; }

    // The field's own words: for a box that holds no whole possible date,
    // and, when given, for an empty box (else an empty box is NULL).
    void setMensagens(const QString &invalida, const QString &vazia = {});
    // The field's name in the refusal of a box without words of its own; by
    // default the text of the label whose buddy is the box.
    void setRotulo(const QString &rotulo);
    QString rotulo() const;
    // What the box holds now.
    DataDigitada digitada() const;
    // The message that refuses what the box holds, or empty when it may be
    // stored: for a text that is no date the field's words (followed by the
    // years taken when the year is the fault), else MensagemDataInvalida with
    // its name.
    QString recusa() const;
    // Writes what the box holds into the row being edited: the date or NULL.
    void gravar();
    // With Escrita::AoDigitar, typing into a row that is not being edited
    // starts editing it (as DataBinder::setAutoEdit).
    void setAutoEdit(bool on) { m_autoEdit = on; }
    // The arrow that opens the calendar.
    void comCalendario();
    // The calendar, shown or not; nullptr until first opened.
    QCalendarWidget *calendario() const { return m_calendario; }
    void abrirCalendario();
    // Shows the row's date in the box.
    void mostrar();

    bool eventFilter(QObject *objeto, QEvent *evento) override;

    // The first box bound to the dataset, on a window being shown and not on a
    // hidden panel, that holds a text that is no date; nullptr when none.
    static CampoData *ilegivel(const Dataset *dataset);
    // True when no box of the dataset holds such a text; else its refusal is
    // shown and the box focused (its tab page made current) and false.
    static bool aceitarDatas(const Dataset *dataset);

private:
    void digitado();
    void escolhido(const QDate &dia);

    QPointer<QLineEdit> m_caixa;
    QPointer<Dataset> m_ds;
    QString m_campo;
    Escrita m_escrita;
    QString m_invalida;
    QString m_vazia;
    QString m_rotulo;
    QList<QMetaObject::Connection> m_ligacoes;
    bool m_gravando = false;
    bool m_autoEdit = false;
    QAction *m_seta = nullptr;
    QPointer<QCalendarWidget> m_calendario;
};
