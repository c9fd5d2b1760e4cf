#pragma once
// Workbooks for the import tests, written by the spreadsheet libraries of
// Python (openpyxl for .xlsx, xlwt for .xls): each sheet a map of cell
// address to value. A value is text, a number, or a QDate (a date cell).

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QVariantMap>

namespace PlanilhaTeste {

struct Aba
{
    QString nome;
    QVariantMap celulas;
};

inline const char *const Gerador = R"PY(
import datetime, json, re, sys
destino, dados = sys.argv[1], json.loads(sys.argv[2])

def valor(v):
    if isinstance(v, dict):
        return datetime.datetime.strptime(v["data"], "%Y-%m-%d")
    return v

if destino.endswith(".xls"):
    import xlwt
    wb = xlwt.Workbook(encoding="utf-8")
    data = xlwt.easyxf(num_format_str="DD/MM/YYYY")
    for aba in dados:
        ws = wb.add_sheet(aba["nome"])
        for ref, v in aba["celulas"].items():
            col, lin = re.match(r"([A-Z]+)(\d+)", ref).groups()
            c = 0
            for ch in col:
                c = c * 26 + ord(ch) - 64
            if isinstance(v, dict):
                ws.write(int(lin) - 1, c - 1, valor(v), data)
            else:
                ws.write(int(lin) - 1, c - 1, v)
    wb.save(destino)
else:
    import openpyxl
    wb = openpyxl.Workbook()
    wb.remove(wb.active)
    for aba in dados:
        ws = wb.create_sheet(aba["nome"])
        for ref, v in aba["celulas"].items():
            ws[ref] = valor(v)
            if isinstance(v, dict):
                ws[ref].number_format = "DD/MM/YYYY"
    wb.save(destino)
)PY";

// Writes the workbook; false (with the reason in the test output) on failure.
inline bool gravar(const QString &caminho, const QList<Aba> &abas)
{
    QJsonArray lista;
    for (const Aba &a : abas) {
        QJsonObject celulas;
        for (auto it = a.celulas.cbegin(); it != a.celulas.cend(); ++it) {
            if (it.value().typeId() == QMetaType::QDate)
                celulas.insert(it.key(), QJsonObject{{QStringLiteral("data"),
                                                      it.value().toDate().toString(Qt::ISODate)}});
            else
                celulas.insert(it.key(), QJsonValue::fromVariant(it.value()));
        }
        lista.append(QJsonObject{{QStringLiteral("nome"), a.nome}, {QStringLiteral("celulas"), celulas}});
    }
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"), QString::fromUtf8(Gerador), caminho,
             QString::fromUtf8(QJsonDocument(lista).toJson(QJsonDocument::Compact))});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning("%s", p.readAllStandardError().constData());
        return false;
    }
    return true;
}

// A sheet in the inventory layout with its marker, type and activity name.
inline Aba atividade(const QString &titulo, const QVariantMap &extra = {})
{
    QVariantMap c{{QStringLiteral("A4"), QStringLiteral("PRIVANTO")},
                  {QStringLiteral("B3"), QStringLiteral("ÁREA DE NEGÓCIO")},
                  {QStringLiteral("F3"), QStringLiteral("FOLHA")},
                  {QStringLiteral("F4"), titulo},
                  {QStringLiteral("F5"), QStringLiteral("Finalidade de ") + titulo},
                  {QStringLiteral("S4"), QStringLiteral("Ana")}};
    c.insert(extra);
    return Aba{titulo.left(31), c};
}

// The last sheet of every workbook (never imported).
inline Aba instrucoes()
{
    return Aba{QStringLiteral("Instruções"),
               {{QStringLiteral("A1"), QStringLiteral("Preencha uma aba por atividade")}}};
}

} // namespace PlanilhaTeste
