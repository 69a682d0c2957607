#pragma once
// One extended right (a right on a control of a form) of UC_PERMISSOESEX,
// and the door to the viewer of who holds the rights of a form.
#include "core/data/Model.h"

#include <QString>

class TUC_PermissoesexCTR : public TModel {
    MAPEAMENTO(TUC_PermissoesexCTR, "UC_PERMISSOESEX");
    CAMPO(int, UCIDUSER, {.Titulo = "UCIDUSER", .Chave = true, .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(QString, UCMODULO, {.Titulo = "UCMODULO", .Chave = true, .Tamanho = 50, .PodeSerNulo = false, .MostraNoGride = false});
    CAMPO(QString, UCFORMULARIO, {.Titulo = "UCFORMULARIO", .Chave = true, .Tamanho = 50, .PodeSerNulo = false, .MostraNoGride = false});
    CAMPO(QString, UCCOMPONENTE, {.Titulo = "UCCOMPONENTE", .Chave = true, .Tamanho = 50, .PodeSerNulo = false, .MostraNoGride = false});
    CAMPO(QString, UCKEY, {.Titulo = "UCKEY", .Tamanho = 250, .MostraNoGride = false});
    CAMPO(QString, NOMEUSER, {.Titulo = "Usuário", .Tamanho = 60, .CampoCalculado = true, .TamanhoColunaGrid = 65, .CampoPesquisa = "NOMEUSER"});
    CAMPO(QString, CAPTIONCOMPONENTE, {.Titulo = "Permissão", .Tamanho = 100, .CampoCalculado = true, .TamanhoColunaGrid = 35, .CampoPesquisa = "CAPTIONCOMPONENTE"});
    CAMPO(QString, TIPO, {.Titulo = "Tipo", .Tamanho = 30, .CampoCalculado = true, .TamanhoColunaGrid = 20, .CampoPesquisa = "TIPO"});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override {}
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static std::unique_ptr<TUC_PermissoesexCTR> CarregaObjeto(const QString& p_Codigo,
                                                              const QString& p_Status = QString(),
                                                              const QString& p_ListaDeCampos = QString());
    static std::unique_ptr<TUC_PermissoesexCTR> NovoRegistro();

    // Opens the viewer modally for a form (its component name and caption)
    // and the module label of the rights.
    static void MostraFormPermissoes(const QString& p_NomeClasseFormulario, const QString& p_CaptionFormulario,
                                     const QString& p_Sistema_Modulo);
};
