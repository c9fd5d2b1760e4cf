#pragma once
// What later subsystems (dashboards, action plans, reports, requests, the
// implementation manager) read of the activity inventory: the current
// functional area, business area and activity (InventarioAtual), their rows by
// id, and the mapping indicators of the lists (ResumoInventario.h).
//
//   const SelecaoInventario s = InventarioAtual::instancia().capturar();
//   const RegistroInventario area = Inventario::areaNegocio(s.area);
//   titulo = area.texto("TITULO_LOTEMAP");

#include "InventarioAtual.h"
#include "ResumoInventario.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class Connection;

// One row read by id: column names in capitals.
class RegistroInventario
{
public:
    RegistroInventario() = default;
    explicit RegistroInventario(QVariantMap valores) : m_valores(std::move(valores)) {}

    bool valido() const { return !m_valores.isEmpty(); }
    QVariant valor(const QString &campo) const { return m_valores.value(campo.toUpper()); }
    // Text columns and text kept in BLOB columns (UTF-8) alike.
    QString texto(const QString &campo) const;
    int inteiro(const QString &campo) const { return valor(campo).toInt(); }
    QDate data(const QString &campo) const;
    const QVariantMap &valores() const { return m_valores; }

private:
    QVariantMap m_valores;
};

namespace Inventario {

// The functional area: every `departamento` column plus TOTAL_LOTEMAP (its
// business areas) and TOTAL_ATIVIDADES (their activities).
RegistroInventario areaFuncional(int idDep, Connection *conexao = nullptr);

// The business area: every `lotemapeamento` column plus NME_GRUPOAPOIO and
// EMAIL_GRUPOAPOIO of its respondent (ID_GRUPOLOTEMAP, a person of the same
// controller), NOME_DEP, TOTALATV (its activities) and TOTATRASADO (those whose
// DTAVAL_PROCESSO is before today). No user's password comes with it.
RegistroInventario areaNegocio(int idLotemap, Connection *conexao = nullptr);

// The activity: every `loteprocesso` column plus AGENTE (the role word of
// ID_AGENTE) and FINALIDADE (the purpose as text, its first 300 characters).
RegistroInventario atividade(int idProcesso, Connection *conexao = nullptr);

// The role of the controller in an activity: 0 "CONTROLADOR", 1 "OPERADOR",
// 2 "SUBOPERADOR", 3 "CONTROLADOR CONJUNTO"; empty for anything else.
QString textoAgente(const QVariant &idAgente);

// The text of the main window's controller label (the audit entries' "AGENTE: ");
// the open controller's name when there is no main window.
QString rotuloAgente();

} // namespace Inventario
