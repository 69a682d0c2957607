#pragma once
// One kind of registry entry as the shared routines, forms and dialogs of
// the entries read it: its table and columns, its registry-number digit, its
// releases, its acts, its document-management group, its annotations, its
// situation dialog, its SIRC stamp and its numbering and situation writers.
// Each kind fills one (a table holding two book kinds, one a book kind:
// the death entry gives one for the death book and one for the stillbirth
// book, the marriage entry one for Livro B and one for Livro B Auxiliar),
// and hands it to the routines of entries/.
#include "acts/comum/GrupoAtos.h"
#include "acts/movimento/TiposMovimento.h"
#include "entries/comum/DocumentosRegistroCivil.h"

#include <QString>
#include <QStringList>

#include <functional>

struct TEspecieRegistro {
    // The table and its columns.
    QString Tabela;             // "NASCIMENTO"
    QString ColunaChave;        // "CODNASCIMENTO"
    QString Apelido;            // the table's alias in the duplicate probes ("N")
    QString ColunaLivro, ColunaFolha, ColunaTermo;
    QStringList ColunasNome;    // the name shown: these columns, trimmed, joined by " e "
    // A condition over the alias that every duplicate probe adds, for a table
    // that holds more than one book kind numbered apart; empty for none.
    QString CondicaoEspecie;
    int DigitoLivro = 0;        // registry-number kind digit
    QString Sequencia;          // the kind's numbering claims in NUMERACAO_REGISTRO
    // The text of a claim of locality, book and term, as the kind's table writes it.
    std::function<QString(int p_CodLocalidade, int p_Livro, int p_Termo)> ChaveNumeracao;

    // The entry's kind in the release lines, as each line spells it: plain in
    // the situation and alteration lines ("OBITO"), accented in the manual
    // numbering and certificate lines ("ÓBITO").
    QString NomeRegistro;
    QString NomeRegistroAcentuado;
    int NivelSituacao = 0;      // release of a change of situation
    int NivelImpressao = 0;     // release of a certificate of an entry typed before yesterday
    int NivelNumeracaoManual = 0;  // release of a save of a numbering typed by hand
    int NivelAlteracao = 0;     // release of a save of an entry typed before yesterday
    // The text line of that release and whether it comes before the
    // numbering line (after the name line otherwise).
    QString LinhaAlteracao;
    bool AlteracaoAntesDaNumeracao = false;

    // The acts: the group of the copies' act dialog, the free act of the
    // registration, the book's kind the acts are booked at ("NASCIMENTO")
    // and the table the acts are tied to.
    TGrupoAtos GrupoAtos{};
    int CodigoAtoRegistro = 0;
    QString TipoLivro;
    TTabelaRelacionamento TabelaAto = tbrNENHUMA;

    // Document management: the group and the prefix of the suggested file.
    int GrupoGED = 0;
    QString PrefixoArquivoGED;  // "L"

    // The annotations: where they are kept, the form that opens them by its
    // class name, the main window's action whose right the annotation
    // follows, and the lines the form gets beyond key, date and name.
    TTabelaAverbacoes Averbacoes{};
    QString ClasseAverbacao;    // "TFrmAverbaNascimento"
    QString AcaoAverbacao;      // "ActnAverbaNascimento"

    // The situation dialog.
    QString ClasseSituacao;     // "TFrmSituacaoRegNascimento"
    QString TituloSituacao;     // "Situação do Registro - Nascimento"
    QString GrupoDadosSituacao; // " Dados do Nascimento"
    QString ColunasSituacao;    // the columns it loads
    bool NomesNoivos = false;   // the names are the groom's and the bride's, from the caller

    // The record form: its object name, the FORMULARIO of its audit rows
    // ("FrmRegistroNascimento"; the audit's class is "T" before it).
    QString Formulario;
    // The SIRC stamp: what the dialog calls the entry, and whether
    // ALTERADO_SIRC is shown in the dialog and kept in the grid.
    QString TextoTipo;          // "Registro de Nascimento"
    bool MostraAlteradoSIRC = true;

    // The server numbering of a locality (pages per book and front/back
    // setting already taken from the office parameters): book, page, term, side.
    std::function<void(int p_CodLocalidade, int& p_Livro, int& p_Folha, int& p_Termo, QString& p_FV)> ProximaNumeracao;
    // Writes the situation and reason of the entry of that key, with the
    // statements of p_ScriptJunto (its audit row) in the same transaction.
    std::function<bool(int p_Codigo, const QString& p_Situacao, const QString& p_Motivo, const QString& p_ScriptJunto)>
        GravaSituacao;

    QString ClasseAuditoria() const { return QStringLiteral("T") + Formulario; }
};
