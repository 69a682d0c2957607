#pragma once
// A version's file bytes kept in the database (GED_TEMP), for the transfer
// through the document server. The bytes never travel in a script's text:
// the row is inserted by the script and its blob written by the prepared
// statement of PreparaArquivoParaBanco in the same transaction.
#include "core/data/Model.h"

#include <QString>

#include <memory>

class TComandoFirebird;

class TGED_TempCTR : public TModel {
    MAPEAMENTO(TGED_TempCTR, "GED_TEMP");
    CAMPO(int, IDGED_TEMP, {.Titulo = "IDGED_TEMP", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 70, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    GENERATOR(IDGED_TEMP, "IDGED_TEMP_GEN");
    CAMPO(int, IDGED_VERSAO_DOC, {.Titulo = "Código Versão", .PodeSerNulo = false, .TamanhoColunaGrid = 70, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    // The file whose bytes go into the blob.
    CAMPO(QString, ARQUIVO, {.Titulo = "Arquivo", .PodeSerNulo = false, .TamanhoColunaGrid = 100, .TipoCampo = ftTypedBinary});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static std::unique_ptr<TGED_TempCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                       const QString& p_ListaDeCampos = QString());
    static std::unique_ptr<TGED_TempCTR> NovoRegistro();

    // "UPDATE GED_TEMP SET ARQUIVO = ? WHERE IDGED_VERSAO_DOC = " + the
    // version, on the server module's connection, with the bytes of
    // p_ArquivoZIP as its blob. The caller runs it with the script that
    // inserted the row (TModel::GravaScriptNoBanco with statements) and
    // frees it. nullptr, with a message, when the file cannot be read or
    // there is no server module.
    static std::unique_ptr<TComandoFirebird> PreparaArquivoParaBanco(int p_ID_VersaoDoc, const QString& p_ArquivoZIP);
};
