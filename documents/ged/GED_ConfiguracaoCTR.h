#pragma once
// The one row of GED_CONFIGURACAO: where the office's file server keeps the
// documents, how to reach the document server and how to scan. The program
// reads it (TServidorGED at start-up, the scanning form each time it opens)
// and never edits it.
#include "core/data/Model.h"

#include <QString>

#include <memory>

class TGED_ConfiguracaoCTR : public TModel {
    MAPEAMENTO(TGED_ConfiguracaoCTR, "GED_CONFIGURACAO");
    CAMPO(int, IDGED_CONFIG, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    GENERATOR(IDGED_CONFIG, "IDGED_CONFIG_GEN");
    CAMPO(QString, SERVIDOR_ARQUIVO, {.Titulo = "Servidor de Arquivos", .Tamanho = 30, .PodeSerNulo = false, .TamanhoColunaGrid = 200});
    CAMPO(QString, CAMINHO_PADRAO, {.Titulo = "Pasta de Arquivos", .Tamanho = 50, .PodeSerNulo = false, .TamanhoColunaGrid = 250});
    CAMPO(int, DPI, {.Titulo = "DPI", .PodeSerNulo = false, .TamanhoColunaGrid = 50, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, USAR_INTERF_SCAN, {.Titulo = "Usar Interf. Scanner", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 80, .AlinhamentoGrid = "C"});
    CAMPO(QString, SERVIDOR_GED, {.Titulo = "SERVIDOR_GED", .Tamanho = 30, .TamanhoColunaGrid = 150});
    CAMPO(int, PORTA_SOCKET, {.Titulo = "PORTA_SOCKET", .TamanhoColunaGrid = 60, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, COR_IMAGEM, {.Titulo = "Cor Imagem", .Tamanho = 2, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C"});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    // The table only ever holds key 1.
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // A new object, with the row when p_Codigo is digits (the scanning form
    // asks for "1").
    static std::unique_ptr<TGED_ConfiguracaoCTR> CarregaObjeto(const QString& p_Codigo,
                                                               const QString& p_Status = QString(),
                                                               const QString& p_ListaDeCampos = QString());
    // Key = the generator's current value + 1 (not advanced), DPI 200, no
    // scanner dialog, black and white.
    static std::unique_ptr<TGED_ConfiguracaoCTR> NovoRegistro();
};
