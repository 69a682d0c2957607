#pragma once
// One row of CONFIGURACAO: a setting of one workstation, one user or the
// whole office (see core/state/CatalogoConfiguracoes.h for every key). Its
// key is the three first columns together, so a delete by key removes that
// one setting and no other. The columns are as wide as the table's, so no
// stored value is ever cut.
#include "core/data/Model.h"
#include "core/state/CatalogoConfiguracoes.h"

#include <QString>

#include <memory>
#include <vector>

class TConfiguracaoCTR : public TModel {
    MAPEAMENTO(TConfiguracaoCTR, "CONFIGURACAO");
    CAMPO(QString, MAQUINA, {.Titulo = "Máquina", .Chave = true, .Tamanho = 100, .PodeSerNulo = false, .TamanhoColunaGrid = 150});
    CAMPO(QString, IDENTIFICADOR, {.Titulo = "Identificador", .Chave = true, .Tamanho = 100, .PodeSerNulo = false, .TamanhoColunaGrid = 150});
    CAMPO(QString, PARAMETRO, {.Titulo = "Parâmetro", .Chave = true, .Tamanho = 100, .PodeSerNulo = false, .TamanhoColunaGrid = 150});
    CAMPO(QString, CONTEUDO, {.Titulo = "Conteúdo", .Tamanho = 4000, .TamanhoColunaGrid = 300});

public:
    TConfiguracaoCTR() = default;
    TConfiguracaoCTR(const QString& p_Maquina, const QString& p_Identificador, const QString& p_Parametro,
                     const QString& p_Conteudo = QString());

    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override {}
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }

    // A new object with the row of the three key values (empty when there
    // is none).
    static std::unique_ptr<TConfiguracaoCTR> CarregaObjeto(const QString& p_Maquina, const QString& p_Identificador,
                                                           const QString& p_Parametro);
    static std::unique_ptr<TConfiguracaoCTR> NovoRegistro();

    // Appends to the current script the replacement of this row: the DELETE
    // by its three key columns, then its INSERT. False when either append
    // was refused.
    static bool AdicionaSubstituicao(TConfiguracaoCTR& p_Objeto);

    // Replaces every row of the list in one script, run once: all are
    // stored or none. A refused append stops without a message and stores
    // nothing; a failing script shows the database's error.
    static bool GravaConfiguracoes(const std::vector<std::unique_ptr<TConfiguracaoCTR>>& p_Linhas);

    // The row of a catalog entry for an owner (p_IdUsuario for personal
    // rows; p_Identificador for the entries whose identifier the caller
    // names), with a value.
    static std::unique_ptr<TConfiguracaoCTR> DoCatalogo(const TItemConfiguracao& p_Item, const QString& p_Conteudo,
                                       int p_IdUsuario = 0, const QString& p_Identificador = QString());
    // The stored value of a catalog entry, or its default when the row is
    // absent or empty.
    static QString LeConfiguracao(const TItemConfiguracao& p_Item, int p_IdUsuario = 0,
                                  const QString& p_Identificador = QString());
};
