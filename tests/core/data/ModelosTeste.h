/*
 * Models small tables for the tests and lets them observe which hooks were called on a model.
 * TModeloTeste answers the hooks, keeps what it was told in the object and adds an entry to one
 * list shared by the whole program, so a test can check the order of calls across objects. The
 * mapping macros declare columns, keys, generators and detail lists in the class bodies. In the
 * order family keys flow downwards: an order copies its key into its items and an item copies its
 * own into its subitems, so a parent's DefineGeneratorFinal has to run before its details are
 * written.
 */
#pragma once
// Business classes used only by the tests of the mapping, the SQL factory
// and TModel. The tables CIDADE, JORNAL and NASCIMENTO here are stand-ins
// for text checks; the T_PEDIDO family is created by the database tests.
#include "core/data/Model.h"

// Every hook call of the test classes, as "Hook TABLE OPERATION".
QStringList& ChamadasHooks();

// Hooks that answer yes (PodeGravar as told) and record their calls.
class TModeloTeste : public TModel {
public:
    // The answer PodeGravar gives; set it to false before a save to play a refusal.
    bool podeGravar = true;
    int chamadasPodeGravar = 0;
    QString ultimaOperacao;
    // Just the address: it tells which copy SetOldValue received and stays null if the hook was
    // not called. Do not follow it once that copy is gone.
    TModel* copiaRecebida = nullptr;

    // The call is counted and recorded before the answer is returned, so a refusal leaves its
    // trace too.
    bool PodeGravar(const QString& p_Operacao) override
    {
        ++chamadasPodeGravar;
        ultimaOperacao = p_Operacao;
        Registra("PodeGravar", p_Operacao);
        return podeGravar;
    }
    void DefineGeneratorFinal() override { Registra("DefineGeneratorFinal"); }
    bool ValidaRegrasNivelSeguranca(const QString& p_Operacao) override
    {
        Registra("ValidaRegrasNivelSeguranca", p_Operacao);
        return true;
    }
    void SetOldValue(TModel& p_Copia) override
    {
        Registra("SetOldValue");
        copiaRecebida = &p_Copia;
    }

protected:
    // Hooks without an operation pass none, and trimmed removes the space left at the end:
    // SetOldValue on the table CIDADE gives "SetOldValue CIDADE". An override that does not call
    // this drops out of the list.
    void Registra(const QString& p_Hook, const QString& p_Operacao = QString())
    {
        ChamadasHooks() << (p_Hook + ' ' + Mapa().NomeTabela() + ' ' + p_Operacao).trimmed();
    }
};

class TCidadeCTR : public TModeloTeste {
    MAPEAMENTO(TCidadeCTR, "CIDADE");
    CAMPO(int, CODCIDADE, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    GENERATOR(CODCIDADE, "CODCIDADE_GEN");
    CAMPO(QString, CIDADE, {.Titulo = "Cidade", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 300, .CampoFonetico = true});
    CAMPO(QString, ESTADO, {.Titulo = "UF", .Tamanho = 2, .PodeSerNulo = false, .TamanhoColunaGrid = 30, .AlinhamentoGrid = "C"});
    CAMPO(QString, STATUS, {.Titulo = "Situação", .Tamanho = 1, .PodeSerNulo = false, .MostraNoGride = false, .TamanhoColunaGrid = 30, .CampoStatus = true, .AlinhamentoGrid = "C"});
    CAMPO(QString, NOMEESTADO, {.Titulo = "Estado", .Tamanho = 60, .CampoCalculado = true, .TamanhoColunaGrid = 100, .CampoPesquisa = "E.NOME"});
};

class TJornalCTR : public TModeloTeste {
    MAPEAMENTO(TJornalCTR, "JORNAL");
    CAMPO(int, CODJORNAL, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 300});
};

class TNascimentoCTR : public TModeloTeste {
    MAPEAMENTO(TNascimentoCTR, "NASCIMENTO");
    CAMPO(int, CODNASCIMENTO, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 100, .PodeSerNulo = false, .TamanhoColunaGrid = 300, .CampoFonetico = true});
    CAMPO(QString, NOMEPAI, {.Titulo = "Pai", .Tamanho = 100, .TamanhoColunaGrid = 300});
    // The TDateTime columns of this class share one C++ type; TipoCampo is what tells the date,
    // ftDate, from the hours, ftTime.
    CAMPO(TDateTime, DATANASC, {.Titulo = "Nascimento", .TamanhoColunaGrid = 80, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(TDateTime, HORANASC, {.Titulo = "Hora", .MostraNoGride = false, .PermiteConsulta = false, .Mascara = "99\\:99;0;", .TamanhoColunaGrid = 50, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftTime});
    PROPRIEDADE(bool, HORANASC_IS_NULL);
    CAMPO(TDateTime, HORAOBITO, {.Titulo = "Óbito", .MostraNoGride = false, .PermiteConsulta = false, .TamanhoColunaGrid = 50, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftTime});
    PROPRIEDADE(bool, HORAOBITO_IS_NULL);
};

// One column of each kind the factory writes differently.
class TValoresCTR : public TModeloTeste {
    MAPEAMENTO(TValoresCTR, "VALORES");
    CAMPO(int, ID, {.Titulo = "Id", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 10, .TamanhoColunaGrid = 100});
    // No Tamanho here, unlike NOME with its 10, so the class has a text column with a mapped size
    // and one without.
    CAMPO(QString, LIVRE, {.Titulo = "Livre", .TamanhoColunaGrid = 100});
    CAMPO(Currency, VALOR, {.Titulo = "Valor", .Mascara = "#,##0.00", .TamanhoColunaGrid = 80, .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    CAMPO(double, TAXA, {.Titulo = "Taxa", .TamanhoColunaGrid = 80, .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    CAMPO(TDateTime, DATA, {.Titulo = "Data", .TamanhoColunaGrid = 80, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDateTime});
    CAMPO(TDateTime, HORA, {.Titulo = "Hora", .TamanhoColunaGrid = 50, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftTime});
    CAMPO(QString, OBS, {.Titulo = "Observação", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    // The one column outside the key declared with PodeSerNulo false.
    CAMPO(int, QTDE, {.Titulo = "Quantidade", .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, CALCULADO, {.Titulo = "Calculado", .CampoCalculado = true, .TamanhoColunaGrid = 60});
    CAMPO(QImage, FOTO, {.Titulo = "Foto", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftTypedBinary});
};

// Master, detail and detail of detail over test tables.
class TSubItemCTR : public TModeloTeste {
    // No generator: the owning item's DefineGeneratorFinal fills ID_ITEM, and the inherited hook
    // just records its call. ORDEM is left to the caller.
    MAPEAMENTO(TSubItemCTR, "T_SUBITEM");
    CAMPO(int, ID_ITEM, {.Titulo = "Item", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    // Two columns form the key, since ID_ITEM repeats among the subitems of one item: item 7 with
    // two subitems has (7, 1) and (7, 2).
    CHAVE_PRIMARIA(ID_ITEM, "ID_ITEM, ORDEM");
    CAMPO(int, ORDEM, {.Titulo = "Ordem", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    CAMPO(QString, TEXTO, {.Titulo = "Texto", .Tamanho = 20, .PodeSerNulo = false, .TamanhoColunaGrid = 100});
};

class TItemCTR : public TModeloTeste {
    MAPEAMENTO(TItemCTR, "T_ITEM");
    CAMPO(int, ID_ITEM, {.Titulo = "Item", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    CHAVE_PRIMARIA(ID_ITEM, "ID_ITEM");
    GENERATOR(ID_ITEM, "GEN_T_ITEM");
    // Required but outside the key. TPedidoCTR::DefineGeneratorFinal copies the order's key here;
    // an item kept outside an order's ITENS needs it set by its caller.
    CAMPO(int, ID_PEDIDO, {.Titulo = "Pedido", .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    CAMPO(QString, PRODUTO, {.Titulo = "Produto", .Tamanho = 40, .PodeSerNulo = false, .TamanhoColunaGrid = 200});
    CAMPO(Currency, PRECO, {.Titulo = "Preço", .Mascara = "#,##0.00", .TamanhoColunaGrid = 80, .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    DETALHES(TSubItemCTR, SUBITENS, "ID_ITEM");

    // Replaces the recording hook of TModeloTeste, so it calls Registra itself to stay in the
    // list.
    void DefineGeneratorFinal() override;
};

class TPedidoCTR : public TModeloTeste {
    MAPEAMENTO(TPedidoCTR, "T_PEDIDO");
    CAMPO(int, ID_PEDIDO, {.Titulo = "Pedido", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    GENERATOR(ID_PEDIDO, "GEN_T_PEDIDO");
    CAMPO(QString, CLIENTE, {.Titulo = "Cliente", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 300});
    CAMPO(TDateTime, DATA, {.Titulo = "Data", .TamanhoColunaGrid = 80, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(TDateTime, HORA, {.Titulo = "Hora", .TamanhoColunaGrid = 50, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftTime});
    // PreencheListas reads this flag, not the value of HORA, to decide whether the hour is null.
    // Whoever fills HORA must keep the flag in step, or the hour is listed as null despite its
    // value.
    PROPRIEDADE(bool, HORA_IS_NULL);
    CAMPO(Currency, TOTAL, {.Titulo = "Total", .Mascara = "#,##0.00", .TamanhoColunaGrid = 80, .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    CAMPO(QString, OBS, {.Titulo = "Observação", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(QString, STATUS, {.Titulo = "Situação", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 30, .CampoStatus = true, .AlinhamentoGrid = "C"});
    DETALHES(TItemCTR, ITENS, "ID_PEDIDO");

    // Gives a new order its key, then writes that key into ITENS. Running it again keeps a
    // positive key and also reaches items added since.
    void DefineGeneratorFinal() override;
    // Empty optional columns go to LISTA_NULOS, empty required ones to
    // LISTA_NAO_NULOS, as the business classes do before a save.
    void PreencheListas();
};
