#pragma once
// Turning a marriage process into its entry: the numbering of the book, the
// registry number and the act of the registration with its seal, written in
// one transaction under the seal lock "SEL", or nothing at all.
#include "core/base/DataHora.h"

#include <QString>

struct TGeracaoCasamento {
    int Processo = 0;
    QString TipoCasamento;  // "C", "R" or "U"
    bool Gratuito = false;
    bool HabOutraServentia = false;
    bool Comunitario = false;
    bool SeloAntigo = false;
    // The registration of a judicial stable union right after its save:
    // its own act, and its free value as an exemption.
    int CodigoAto = 0;  // 0: by the table of CodigoAtoRegistro
    bool Isento = false;
    TDateTime DataRegistro;
    QString NomeNoivo, NomeNoiva;
    // The book the caller found the row with: 0 for a process. The row must
    // still hold it when the generation locks it.
    int LivroVisto = 0;
};

struct TCasamentoGerado {
    int Livro = 0, Folha = 0, Termo = 0;
    QString FrenteVerso, Letra, Matricula;
    int IdMovimento = 0;
    QString Selo;  // the number of the seal the act took
};

namespace GeracaoCasamento {

// The court's act of the registration: 204 for a licensing done in another
// office, 219 for a community ceremony, else by type (civil 201, religious
// 206, stable union 207 in Livro B-Auxiliar or 223 in Livro B); 0 for a type
// other than "C", "R" and "U".
int CodigoAtoRegistro(const QString& p_Tipo, bool p_HabOutraServentia, bool p_Comunitario);
// The act of the communication to the seal system.
constexpr int ATO_COMUNICACAO = 205;

// The registration date lies from the program's server date to ten days on.
bool DataRegistroPermitida(TDateTime p_Data);

// The entry, all or nothing: the numbering procedure given the process, the
// registry number and the act with its seal commit in one transaction while
// this computer holds "SEL"; a numbering another workstation took first is
// given up for the next one. The process's row is locked first: a process
// generated meanwhile (by another workstation or an earlier call) is refused
// with the numbering it got, and records no act. False, with the clerk told
// why, when nothing was written.
bool Gera(const TGeracaoCasamento& p_Pedido, TCasamentoGerado& p_Gerado);

// The communication act of the entry generated (its own transaction): the
// new movement, or 0.
int GeraComunicacao(const TGeracaoCasamento& p_Pedido, const TCasamentoGerado& p_Gerado);

}  // namespace GeracaoCasamento
