#pragma once
// The archive look-up of a protocol's record, by the kind letter of the
// protocol: the record's party, book, page and term, and for the marriage
// kinds the couple's line for the notes.
#include <QString>

struct TRegistroProtocolo {
    QString nome;
    QString noivos;  // "Noivos: A e B" for the marriage kinds, else empty
    int livro = 0, folha = 0, termo = 0;
};

// True when a record was chosen. Deeds and powers of attorney have no
// look-up: "Consulta não disponível" is shown, p_Disponivel is false and so
// is the answer.
bool ConsultaRegistroProtocolo(const QString& p_Tipo, TRegistroProtocolo& p_Registro, bool& p_Disponivel);
