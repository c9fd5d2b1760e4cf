#pragma once
// The draft window: the assistant writes a draft (a functional area's ROPA or
// privacy policy, or an activity's ROPA) into a rich-text editor where it can
// be formatted, printed, saved as an RTF file, or stored in the functional
// area. Where "Salvar documento" stores it (cRASCUNHO: "RD" the ROPA, "PD"
// the policy, empty nowhere) and the functional area are taken when the
// window opens.

#include <QDialog>
#include <QString>

#include "InstanciaUnica.h"
#include <memory>

class GuardaDigitado;
class RequisicaoAssistente;

namespace Ui {
class TfrmCriarRopa;
}

class TfrmCriarRopa : public QDialog
{
    Q_OBJECT
public:
    static constexpr int LimiteTokens = 4000;

    explicit TfrmCriarRopa(QWidget *parent = nullptr);
    ~TfrmCriarRopa() override;

    // Puts the prompt in cCHAT and the save target in cRASCUNHO, sets the
    // title line and shows the window (not modally).
    void Abrir(const QString &prompt, const QString &titulo, const QString &rascunho);

    // The functional area and the save target taken when the window opened.
    int areaFuncional() const { return m_dep; }
    QString rascunho() const { return m_rascunho; }
    RequisicaoAssistente *requisicao() const { return m_requisicao; }

public slots:
    void SpeedButton2Click();  // right
    void SpeedButton3Click();  // centre
    void SpeedButton4Click();  // left
    void SpeedButton6Click();  // bullets
    void SpeedButton7Click();  // italic
    void SpeedButton8Click();  // bold
    void SpeedButton9Click();  // underline
    void SpeedButton10Click(); // font
    void SpeedButton11Click(); // print
    void SpeedButton12Click(); // open RTF
    void SpeedButton13Click(); // store in the functional area
    void SpeedButton5Click();  // save as RTF
    void SpeedButton1Click();  // close

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void OpenAIChat1Chat(const QString &texto);
    void OpenAIChat1Error(const QString &erro);
    void mostraEstado(const QColor &cor, const QString &texto);
    void SetMargins();

    std::unique_ptr<Ui::TfrmCriarRopa> ui;
    RequisicaoAssistente *m_requisicao = nullptr;
    GuardaDigitado *m_guarda = nullptr;
    int m_dep = 0;
    int m_controlador = 0;
    QString m_rascunho;
    bool m_margens = false; // SetMargins running

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmCriarRopa *frmCriarRopa;
