#pragma once
// The office's own Word templates of the marriage-licensing process
// (MODELOPROCESSOCASA): each row names a file in the models folder of the
// file server; the process offers the active rows as extra documents.
#include "core/data/Model.h"

#include <QString>

#include <memory>

class QMenu;

class TModeloProcessoCasaCTR : public TModel {
    MAPEAMENTO(TModeloProcessoCasaCTR, "MODELOPROCESSOCASA");
    CAMPO(int, CODMODPROCCASA, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 8, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    GENERATOR(CODMODPROCCASA, "CODMODPROCCASA_GEN");
    CAMPO(QString, DESCRICAO, {.Titulo = "Descrição", .Tamanho = 50, .PodeSerNulo = false, .TamanhoColunaGrid = 50});
    CAMPO(QString, ARQUIVO, {.Titulo = "Arquivo", .Tamanho = 40, .PodeSerNulo = false, .TamanhoColunaGrid = 40});
    CAMPO(QString, SITUACAO, {.Titulo = "Situação", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .CampoStatus = true, .AlinhamentoGrid = "C"});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // A new object, with the row of that code when p_Codigo is digits.
    static std::unique_ptr<TModeloProcessoCasaCTR> CarregaObjeto(const QString& p_Codigo,
                                                                 const QString& p_Status = QString(),
                                                                 const QString& p_ListaDeCampos = QString());
    // A new template: provisional code (the generator is not advanced), active.
    static std::unique_ptr<TModeloProcessoCasaCTR> NovoRegistro();

    // Replaces the menu's entries by the active templates ordered by
    // description: text DESCRICAO, data CODMODPROCCASA. False when they
    // could not be read (the failure was shown).
    static bool CarregaModelosPopupMenu(QMenu* p_oPopupMenu);

    // The models folder of the file server on this workstation, ending with "/".
    static QString PastaModelos();
    // The name of the free variant: "_GRAT" before ".DOT".
    static QString NomeModeloGratuito(const QString& p_Arquivo);
    // The message of a template missing from the models folder.
    static QString MensagemModeloAusente(const QString& p_Arquivo);
};
