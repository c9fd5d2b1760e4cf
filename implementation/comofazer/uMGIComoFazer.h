#pragma once
// The how-to windows: the assistant tells how to carry out one row of the
// implementation model (frmMGIComoFazer, table sgpd) or of a journey's plan
// (frmMGIComoFazerPlano, table detjornadamgi), and the answer is kept with
// that row as rich text. One class; Variante holds what differs.
//
// A window works on the row it was opened for: Abrir takes the row's key,
// description and parent description, and "Salvar" writes the editor's RTF
// to that row by key, whichever row the opener shows meanwhile. A row with no
// stored answer sends the first request when the window shows; "Como fazer?"
// asks again. The opener's row is never left in edit.

#include <QDialog>
#include <QString>

#include <functional>

#include "ChatClient.h"
#include "InstanciaUnica.h"

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;
class QToolButton;
class GuardaDigitado;
class RequisicaoAssistente;

struct VarianteComoFazer
{
    QString nome;      // object name and global
    QString legenda;   // window caption
    QString titulo;    // header bar
    QString tabela;    // table of the row
    QString chave;     // its key column
    QString coluna;    // the answer column
    int maxTokens = 0; // answer limit
    // The first request's prompt and the one of "Como fazer?".
    std::function<QString(const QString &descricao, const QString &parente)> primeiro;
    std::function<QString(const QString &descricao, const QString &parente)> novamente;

    static const VarianteComoFazer &Modelo();
    static const VarianteComoFazer &Plano();
};

class TfrmMGIComoFazer : public QDialog
{
    Q_OBJECT
public:
    static constexpr double TopP = 0.9;
    static constexpr double RecuoTab = 100;

    TfrmMGIComoFazer(const VarianteComoFazer &variante, QWidget *parent = nullptr);
    ~TfrmMGIComoFazer() override;

    // Opens the window for one row. aoSalvar runs after the answer was
    // written (the opener refreshes its rows).
    void Abrir(int id, const QString &descricao, const QString &parente, std::function<void()> aoSalvar);

    int idLinha() const { return m_id; }
    const VarianteComoFazer &variante() const { return m_variante; }
    RequisicaoAssistente *requisicao() const { return m_requisicao; }

    QFrame *pnlChat = nullptr;
    QLabel *lblRequisicao = nullptr;
    QLabel *lblTarefa = nullptr;
    QLabel *lblAcao = nullptr;
    QTextEdit *mmAtv = nullptr;

public slots:
    void spbSalvarClick();
    void spbChatClick();
    void spbSairClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *event) override;

private:
    void FormShow();
    void enviar(const QString &prompt);
    void OpenAIChat1Chat(const QString &texto);
    void OpenAIChat1Error(const QString &erro, ChatResult::Error tipo);
    void mostraEstado(const QColor &cor, const QString &texto);

    VarianteComoFazer m_variante;
    RequisicaoAssistente *m_requisicao = nullptr;
    QPushButton *m_comoFazer = nullptr; // "Como fazer?"
    GuardaDigitado *m_guarda = nullptr;
    int m_id = 0;
    QString m_descricao;
    QString m_parente;
    std::function<void()> m_aoSalvar;
    InstanciaUnica m_instancia;
};

extern TfrmMGIComoFazer *frmMGIComoFazer;
extern TfrmMGIComoFazer *frmMGIComoFazerPlano;
