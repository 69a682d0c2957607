/*
 * Maps the rows of AVERBALIVROE in the same way as the marriage annotations, with its own key and
 * titles around the shared column groups.
 */
#pragma once
// An annotation (averbação, anotação or retificação) of an entry of the Livro E.
#include "livroe/averbacoes/AverbacaoCTR.h"

class TAverbaLivroECTR : public TAverbacaoCTR<TAverbaLivroECTR> {
    MAPEAMENTO(TAverbaLivroECTR, "AVERBALIVROE");
    // The entry code and NUMAVERBALIVROE make up the key together, and neither may be null.
    CAMPO(int, CODLIVROE, {.Titulo = "CODLIVROE", .Chave = true, .PodeSerNulo = false, .PermiteConsulta = false, .TamanhoColunaGrid = 10, .TipoCampo = ftInteger});
    CAMPO(int, NUMAVERBALIVROE, {.Titulo = "Núm. Averbação", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 16, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    COLUNAS_COMUNS(MapeiaTexto, "Data Averbação", "AVERBACAO");
    // Given a grid width here, where the marriage and birth mappings hide the same field.
    CAMPO(int, CODESCREVENTE, {.Titulo = "Usuário", .TamanhoColunaGrid = 8, .TipoCampo = ftInteger});
    // Marked as calculated, like NOMEESCREVENTE, in contrast to the plain columns.
    CAMPO(TDateTime, DATA_REGISTRO_LIVROE, {.MostraNoGride = false, .PermiteConsulta = false, .CampoCalculado = true, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, NOMEESCREVENTE, {.Titulo = "Escrevente", .Tamanho = 60, .CampoCalculado = true, .TamanhoColunaGrid = 30, .CampoPesquisa = "E.NOME"});
    COLUNAS_COMUNS(MapeiaMotivoSIRC);

public:
    static const TTipoAverbacao<TAverbaLivroECTR>& Tipo();
};
