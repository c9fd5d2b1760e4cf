#pragma once
// The document analyser: a document loaded as text (Word, workbook, text,
// HTML or RTF) is sent to the assistant for a review by one of four criteria
// or for a discovery of the personal data it holds; the answer, without its
// Markdown marks, goes to the "Análise" tab between log lines. Nothing is
// stored. A new request drops the one running.

#include <QList>
#include <QString>

#include "ChatClient.h"
#include "FormDocado.h"
#include "InstanciaUnica.h"

#include <functional>

class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;
class GuardaDigitado;
class RequisicaoAssistente;

class TfrmZIRADoc : public FormDocado
{
    Q_OBJECT
public:
    static constexpr int LimiteTokens = 4096;
    static constexpr double TopP = 1.0;

    explicit TfrmZIRADoc(QWidget *parent = nullptr);
    ~TfrmZIRADoc() override;

    QFrame *pnlChat = nullptr;
    QLabel *lblRequisicao = nullptr;
    QTabWidget *pgcDocumento = nullptr;
    QTextEdit *mmAtv = nullptr;
    QTextEdit *mmOut = nullptr;
    QButtonGroup *rgCriterio = nullptr;

    RequisicaoAssistente *requisicao() const { return m_requisicao; }
    QString ultimoArquivo() const { return m_arquivo; }

public slots:
    void btnTXTClick();
    void btnDOCClick();
    void btnXLSClick();
    void btnHTMLClick();
    void btnAbrirClick();
    void btnAnalisarClick();
    void btnDescobertaClick();
    void spbSairClick();

protected:
    void aoMostrar() override;

private:
    using Leitor = std::function<bool(const QString &, QString *, QString *)>;
    void carregar(const QString &titulo, const QString &filtro, const Leitor &leitor);
    void iniciar(const QString &prompt, bool descoberta);
    void registrar(const QString &linha);
    void OpenAIChat1Chat(const QString &texto);
    void OpenAIChat1Error(const QString &erro);
    void mostraEstado(const QColor &cor, const QString &texto);
    QString agora() const;

    RequisicaoAssistente *m_requisicao = nullptr;
    QList<QPushButton *> m_pedidos; // "Analisar" and "Descoberta": what asks the assistant
    GuardaDigitado *m_guarda = nullptr;
    QString m_arquivo;
    InstanciaUnica m_instancia;
};

extern TfrmZIRADoc *frmZIRADoc;
