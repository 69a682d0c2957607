#pragma once
// How the registry-load file writes a value: the rule of its element (cut,
// trimmed, as stored ...) over the record's text, characters XML 1.0 cannot
// carry dropped, every element written even when empty.
#include <QString>
#include <QXmlStreamWriter>

#include <initializer_list>

enum class TRegraCRC {
    Corta,       // the first n characters, then trimmed
    AparaCorta,  // trimmed, then the first n characters
    Apara,       // trimmed
    Armazenado,  // as stored
    Esquerda,    // the first n characters, blanks kept
};

QString ValorCRC(const QString& p_Valor, TRegraCRC p_Regra, int p_Tamanho = 0);
// <p_Elemento>text</p_Elemento>, escaped by the writer.
void ElementoCRC(QXmlStreamWriter& p_Xml, const char* p_Elemento, const QString& p_Texto);

// One element of an act: its name, the record's field and the rule.
template <class TRegistro>
struct TCampoCRC {
    const char* elemento;
    QString TRegistro::*campo;
    TRegraCRC regra;
    int tamanho = 0;
};

template <class TRegistro>
void EscreveCamposCRC(QXmlStreamWriter& p_Xml, const TRegistro& p_Registro,
                      std::initializer_list<TCampoCRC<TRegistro>> p_Campos)
{
    for (const TCampoCRC<TRegistro>& c : p_Campos)
        ElementoCRC(p_Xml, c.elemento, ValorCRC(p_Registro.*c.campo, c.regra, c.tamanho));
}
