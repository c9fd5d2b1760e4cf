#pragma once
// Inside the workbook reader: what the readers fill in and the value-to-text
// rules they share. Not for use outside platform/office.

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>

namespace office {

// Row and column counted from 0, packed into one key.
inline quint64 chaveCelula(int linha, int coluna)
{
    return (quint64(quint32(linha)) << 32) | quint32(coluna);
}

struct Aba
{
    QString nome;
    QHash<quint64, QString> celulas; // only cells whose text is not empty
};

struct Conteudo
{
    QVector<Aba> abas;
};

enum class Falha
{
    Nenhuma,
    NaoPlanilha,
    Danificada,
    Protegida,
};

struct Leitura
{
    Falha falha = Falha::Nenhuma;
    QString detalhe; // what the library said, for the message
};

// 5 -> "5", 3.5 -> "3,5", 0.1 + 0.2 -> "0,3".
QString textoNumero(double valor);
QString textoLogico(bool valor);
// "dd/mm/yyyy", plus " hh:mm:ss" when segundos (time of day) is not 0;
// "hh:mm:ss" alone when soHora.
QString textoDataHora(const QDate &data, int segundos, bool soHora);

enum class TipoData
{
    Nenhum,
    Data,
    Hora,
};
// A serial day number (days since origem, fraction = time of day) as text.
// With the 1900 system (origem 30/12/1899) serials before 60 are one day off,
// as the program that made the system counts a 29/02/1900.
QString textoSerial(double serial, const QDate &origem, TipoData tipo);

// .xlsx and .ods through liborcus. bytes is the whole file.
Leitura lerOrcus(const QByteArray &bytes, Conteudo *conteudo);
// Legacy .xls (BIFF in a compound file) through libfreexl.
Leitura lerFreexl(const QString &caminho, const QByteArray &bytes, Conteudo *conteudo);

} // namespace office
