#pragma once
// The Word models sent letters are written from: a name and the model's
// file inside MODELOS of the file-server folder.
#include "core/data/Model.h"

#include <QString>

#include <memory>

class TModeloOficioCTR : public TModel {
    MAPEAMENTO(TModeloOficioCTR, "MODELOOFICIO");
    CAMPO(int, ID_MODELO_OFIC, {.Titulo = "Cód. Modelo", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 15, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    GENERATOR(ID_MODELO_OFIC, "ID_MODELO_OFIC_GEN");
    CAMPO(QString, DESCRICAO, {.Titulo = "Descrição", .Tamanho = 40, .PodeSerNulo = false, .TamanhoColunaGrid = 40});
    CAMPO(QString, ARQUIVO, {.Titulo = "Arquivo", .Tamanho = 40, .PodeSerNulo = false, .TamanhoColunaGrid = 40});
    CAMPO(QString, STATUS, {.Titulo = "Status", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .CampoStatus = true, .AlinhamentoGrid = "C"});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static std::unique_ptr<TModeloOficioCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                           const QString& p_ListaDeCampos = QString());
    // Provisional key and status "A".
    static std::unique_ptr<TModeloOficioCTR> NovoRegistro();

    // The model's file in MODELOS of the file-server folder, found without
    // regard to letter case (the form stores the name in capitals); empty
    // when there is none.
    static QString LocalizaArquivoModelo(const QString& p_PastaServidor, const QString& p_Arquivo);
};
