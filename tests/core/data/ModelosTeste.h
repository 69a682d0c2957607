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
    bool podeGravar = true;
    int chamadasPodeGravar = 0;
    QString ultimaOperacao;
    TModel* copiaRecebida = nullptr;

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
    void Registra(const QString& p_Hook, const QString& p_Operacao = QString())
    {
        ChamadasHooks() << (p_Hook + ' ' + Mapa().NomeTabela() + ' ' + p_Operacao).trimmed();
    }
};

class TCidadeCTR : public TModeloTeste {
    MAPEAMENTO(TCidadeCTR, "CIDADE");
    CAMPO(int, CODCIDADE, "Código", true, 0, false, true, true, "", false, 60, false, "", false, "C", ftInteger);
    GENERATOR(CODCIDADE, "CODCIDADE_GEN");
    CAMPO(QString, CIDADE, "Cidade", false, 60, false, true, true, "", false, 300, false, "", false, "E", ftString, true);
    CAMPO(QString, ESTADO, "UF", false, 2, false, true, true, "", false, 30, false, "", false, "C", ftString);
    CAMPO(QString, STATUS, "Situação", false, 1, false, false, true, "", false, 30, false, "", true, "C", ftString);
    CAMPO(QString, NOMEESTADO, "Estado", false, 60, true, true, true, "", true, 100, false, "E.NOME", false, "E", ftString);
};

class TJornalCTR : public TModeloTeste {
    MAPEAMENTO(TJornalCTR, "JORNAL");
    CAMPO(int, CODJORNAL, "Código", true, 0, false, true, true, "", false, 60, false, "", false, "C", ftInteger);
    CAMPO(QString, NOME, "Nome", false, 60, false, true, true, "", false, 300, false, "", false, "E", ftString);
};

class TNascimentoCTR : public TModeloTeste {
    MAPEAMENTO(TNascimentoCTR, "NASCIMENTO");
    CAMPO(int, CODNASCIMENTO, "Código", true, 0, false, true, true, "", false, 60, false, "", false, "C", ftInteger);
    CAMPO(QString, NOME, "Nome", false, 100, false, true, true, "", false, 300, false, "", false, "E", ftString, true);
    CAMPO(QString, NOMEPAI, "Pai", false, 100, true, true, true, "", false, 300, false, "", false, "E", ftString);
    CAMPO(TDateTime, DATANASC, "Nascimento", false, 0, true, true, true, "", false, 80, true, "", false, "C", ftDate);
    CAMPO(TDateTime, HORANASC, "Hora", false, 0, true, false, false, "99\\:99;0;", false, 50, true, "", false, "C", ftTime);
    PROPRIEDADE(bool, HORANASC_IS_NULL);
    CAMPO(TDateTime, HORAOBITO, "Óbito", false, 0, true, false, false, "", false, 50, true, "", false, "C", ftTime);
    PROPRIEDADE(bool, HORAOBITO_IS_NULL);
};

// One column of each kind the factory writes differently.
class TValoresCTR : public TModeloTeste {
    MAPEAMENTO(TValoresCTR, "VALORES");
    CAMPO(int, ID, "Id", true, 0, false, true, true, "", false, 60, false, "", false, "C", ftInteger);
    CAMPO(QString, NOME, "Nome", false, 10, true, true, true, "", false, 100, false, "", false, "E", ftString);
    CAMPO(QString, LIVRE, "Livre", false, 0, true, true, true, "", false, 100, false, "", false, "E", ftString);
    CAMPO(Currency, VALOR, "Valor", false, 0, true, true, true, "#,##0.00", false, 80, false, "", false, "D", ftCurrency);
    CAMPO(double, TAXA, "Taxa", false, 0, true, true, true, "", false, 80, false, "", false, "D", ftCurrency);
    CAMPO(TDateTime, DATA, "Data", false, 0, true, true, true, "", false, 80, true, "", false, "C", ftDateTime);
    CAMPO(TDateTime, HORA, "Hora", false, 0, true, true, true, "", false, 50, true, "", false, "C", ftTime);
    CAMPO(QString, OBS, "Observação", false, 0, true, false, false, "", false, 0, false, "", false, "E", ftMemo);
    CAMPO(int, QTDE, "Quantidade", false, 0, false, true, true, "", false, 60, false, "", false, "D", ftInteger);
    CAMPO(QString, CALCULADO, "Calculado", false, 0, true, true, true, "", true, 60, false, "", false, "E", ftString);
    CAMPO(QImage, FOTO, "Foto", false, 0, true, false, false, "", false, 0, false, "", false, "E", ftTypedBinary);
};

// Master, detail and detail of detail over test tables.
class TSubItemCTR : public TModeloTeste {
    MAPEAMENTO(TSubItemCTR, "T_SUBITEM");
    CAMPO(int, ID_ITEM, "Item", true, 0, false, true, true, "", false, 60, false, "", false, "C", ftInteger);
    CHAVE_PRIMARIA(ID_ITEM, "ID_ITEM, ORDEM");
    CAMPO(int, ORDEM, "Ordem", true, 0, false, true, true, "", false, 60, false, "", false, "C", ftInteger);
    CAMPO(QString, TEXTO, "Texto", false, 20, false, true, true, "", false, 100, false, "", false, "E", ftString);
};

class TItemCTR : public TModeloTeste {
    MAPEAMENTO(TItemCTR, "T_ITEM");
    CAMPO(int, ID_ITEM, "Item", true, 0, false, true, true, "", false, 60, false, "", false, "C", ftInteger);
    CHAVE_PRIMARIA(ID_ITEM, "ID_ITEM");
    GENERATOR(ID_ITEM, "GEN_T_ITEM");
    CAMPO(int, ID_PEDIDO, "Pedido", false, 0, false, true, true, "", false, 60, false, "", false, "C", ftInteger);
    CAMPO(QString, PRODUTO, "Produto", false, 40, false, true, true, "", false, 200, false, "", false, "E", ftString);
    CAMPO(Currency, PRECO, "Preço", false, 0, true, true, true, "#,##0.00", false, 80, false, "", false, "D", ftCurrency);
    DETALHES(TSubItemCTR, SUBITENS, "ID_ITEM");

    void DefineGeneratorFinal() override;
};

class TPedidoCTR : public TModeloTeste {
    MAPEAMENTO(TPedidoCTR, "T_PEDIDO");
    CAMPO(int, ID_PEDIDO, "Pedido", true, 0, false, true, true, "", false, 60, false, "", false, "C", ftInteger);
    GENERATOR(ID_PEDIDO, "GEN_T_PEDIDO");
    CAMPO(QString, CLIENTE, "Cliente", false, 60, false, true, true, "", false, 300, false, "", false, "E", ftString);
    CAMPO(TDateTime, DATA, "Data", false, 0, true, true, true, "", false, 80, true, "", false, "C", ftDate);
    CAMPO(TDateTime, HORA, "Hora", false, 0, true, true, true, "", false, 50, true, "", false, "C", ftTime);
    PROPRIEDADE(bool, HORA_IS_NULL);
    CAMPO(Currency, TOTAL, "Total", false, 0, true, true, true, "#,##0.00", false, 80, false, "", false, "D", ftCurrency);
    CAMPO(QString, OBS, "Observação", false, 0, true, false, false, "", false, 0, false, "", false, "E", ftMemo);
    CAMPO(QString, STATUS, "Situação", false, 1, false, true, true, "", false, 30, false, "", true, "C", ftString);
    DETALHES(TItemCTR, ITENS, "ID_PEDIDO");

    void DefineGeneratorFinal() override;
    // Empty optional columns go to LISTA_NULOS, empty required ones to
    // LISTA_NAO_NULOS, as the business classes do before a save.
    void PreencheListas();
};
