#pragma once
// Texts drawn at random from a writer's whole alphabet, for the round trips of
// the files the program writes and reads back: a fixed seed, so a failure
// names a text that the next run draws again.
//
//   TextosAleatorios g;
//   for (int i = 0; i < 300; ++i) {
//       const QString t = g.texto(TextosAleatorios::Windows1252, 100);
//       ... write t in every field, read it back, compare ...
//   }

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>

class TextosAleatorios
{
public:
    enum Alfabeto
    {
        // Every character Windows-1252 has a byte for, but the control
        // characters (line breaks come only when asked for).
        Windows1252,
        // Every assigned character of Unicode but the control ones, drawn by
        // block (Latin, Greek, Cyrillic, Arabic, the CJK ideographs, the
        // emoji beyond 16 bits, combining accents...) so each is often seen.
        Unicode,
    };

    explicit TextosAleatorios(quint32 semente = 88) : m_gerador(semente) {}

    // A text of 1 to `maximo` characters (code points); with `quebras`, line
    // breaks ("\n") among them.
    QString texto(Alfabeto alfabeto, int maximo, bool quebras = false);
    // One character of the alphabet.
    char32_t caractere(Alfabeto alfabeto);
    // A whole number in [de, ate].
    int numero(int de, int ate) { return de + int(m_gerador.bounded(ate - de + 1)); }

private:
    QRandomGenerator m_gerador;
};

// The text as a writer from outside would save it as UTF-8 (no mark).
inline QByteArray comoUtf8(const QString &texto)
{
    return texto.toUtf8();
}
