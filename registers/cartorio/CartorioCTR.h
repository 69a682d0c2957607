#pragma once
// The office's own record in ZIDAZUZO: name, tax number, seat, holder and
// substitute, bank account, the services it offers, its national code and its
// two logos. There is one record, always with key 1; the start-up loader
// reads it with CarregaObjeto("1").
#include "core/data/Model.h"

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class TComandoFirebird;
class TConexaoFirebird;

class TCartorioCTR : public TModel {
    MAPEAMENTO(TCartorioCTR, "ZIDAZUZO");
    CAMPO(int, CODCARTORIO, {.Titulo = "Cógido", .Chave = true, .PodeSerNulo = false, .PermiteConsulta = false, .TamanhoColunaGrid = 8, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    GENERATOR(CODCARTORIO, "CODCARTORIO_GEN");
    CAMPO(QString, CODIGO, {.Tamanho = 9, .MostraNoGride = false});
    CAMPO(QString, NOME, {.Titulo = "Nome Cartório", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 50});
    CAMPO(QString, CNPJ, {.Titulo = "CNPJ", .Tamanho = 14, .PodeSerNulo = false, .Mascara = "99\\.999\\.999\\/9999\\-99;0; ", .TamanhoColunaGrid = 18});
    CAMPO(QString, GERENCIAEXECUTIVA, {.Titulo = "Gerência INSS", .Tamanho = 5, .TamanhoColunaGrid = 10});
    CAMPO(QString, ENDERECO, {.Titulo = "Endereço", .Tamanho = 40, .PodeSerNulo = false, .TamanhoColunaGrid = 40});
    CAMPO(QString, NUMEROPREDIO, {.Titulo = "Número", .Tamanho = 6, .PodeSerNulo = false, .TamanhoColunaGrid = 8});
    CAMPO(QString, BAIRRO, {.Titulo = "Bairro", .Tamanho = 30, .PodeSerNulo = false, .TamanhoColunaGrid = 30});
    CAMPO(QString, CEP, {.Titulo = "CEP", .Tamanho = 8, .PodeSerNulo = false, .Mascara = "99999\\-999;0; ", .TamanhoColunaGrid = 10});
    CAMPO(QString, DDD, {.Titulo = "DDD", .Tamanho = 3, .PermiteConsulta = false, .TamanhoColunaGrid = 5});
    CAMPO(QString, TELEFONE, {.Titulo = "Telefone", .Tamanho = 9, .Mascara = "99999\\-9999;0; ", .TamanhoColunaGrid = 12});
    CAMPO(QString, FAX, {.Titulo = "FAX", .Tamanho = 9, .Mascara = "99999\\-9999;0; ", .TamanhoColunaGrid = 12});
    CAMPO(QString, EMAIL, {.Titulo = "Email", .Tamanho = 50, .PermiteConsulta = false, .TamanhoColunaGrid = 30});
    CAMPO(QString, CPFTITULAR, {.Titulo = "CPF Titular", .Tamanho = 11, .Mascara = "999\\.999\\.999\\-99;0; ", .TamanhoColunaGrid = 14});
    CAMPO(QString, TITULAR, {.Titulo = "Nome Titular", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 40});
    CAMPO(QString, CARGOTITULAR, {.Titulo = "Cargo Titular", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 30});
    CAMPO(QString, SUBSTITUTO, {.Titulo = "Nome Substituto", .Tamanho = 60, .TamanhoColunaGrid = 40});
    CAMPO(QString, CARGOSUBSTITUTO, {.Titulo = "Cargo Substituto", .Tamanho = 60, .TamanhoColunaGrid = 30});
    CAMPO(QString, OFICIALEMEXERCICIO, {.Tamanho = 1, .PodeSerNulo = false, .MostraNoGride = false});
    CAMPO(QString, BANCO, {.Titulo = "Banco", .Tamanho = 30, .TamanhoColunaGrid = 20});
    CAMPO(QString, AGENCIA, {.Titulo = "Agência", .Tamanho = 6, .TamanhoColunaGrid = 8});
    CAMPO(QString, CONTACORRENTE, {.Titulo = "Conta Corrente", .Tamanho = 10, .TamanhoColunaGrid = 12});
    CAMPO(QString, OFICIONOTAS, {.Titulo = "Notas", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 6, .AlinhamentoGrid = "C"});
    CAMPO(QString, REGISTROIMOVEIS, {.Titulo = "Reg. Imóveis", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 6, .AlinhamentoGrid = "C"});
    CAMPO(QString, REGISTROTITULOS, {.Titulo = "Reg. Títulos", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 6, .AlinhamentoGrid = "C"});
    CAMPO(QString, REGISTROCIVIL, {.Titulo = "Reg. Civil", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 6, .AlinhamentoGrid = "C"});
    CAMPO(QString, PROTESTO, {.Titulo = "Protesto", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 6, .AlinhamentoGrid = "C"});
    CAMPO(int, CODCIDADE, {.MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(QImage, LOGOTIPO, {.MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftTypedBinary});
    CAMPO(QImage, LOGOREL, {.MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftTypedBinary});
    CAMPO(QString, CODSERVENTIA, {.Titulo = "Código Serventia - CNJ", .Tamanho = 6, .PodeSerNulo = false, .TamanhoColunaGrid = 30});
    // Plain amounts (not currency fields) so that an empty balance is stored
    // as NULL by an insert as well as by an update.
    CAMPO(Currency, SALDO_LIVRO_DIARIO, {.MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(Currency, SALDO_DEP_PREVIO, {.MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, CIDADE, {.Titulo = "Cidade", .Tamanho = 40, .CampoCalculado = true, .TamanhoColunaGrid = 40, .CampoPesquisa = "CID.CIDADE"});
    CAMPO(QString, ESTADO, {.Titulo = "Estado", .Tamanho = 2, .CampoCalculado = true, .TamanhoColunaGrid = 10, .CampoPesquisa = "CID.ESTADO"});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static std::unique_ptr<TCartorioCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                       const QString& p_ListaDeCampos = QString());
    // A new record: provisional key, the holder in office, notes and civil
    // registry offered, the other services not.
    static std::unique_ptr<TCartorioCTR> NovoRegistro();
    // True, after message 97, when the office record already exists; a form
    // that creates the record asks it before an inclusion.
    static bool CartorioJaCadastrado();

    // The prepared statements that write the two logos (JPEG; an empty
    // picture as NULL) of this record on p_Conexao, to be run after the
    // save's script in its transaction.
    std::vector<std::unique_ptr<TComandoFirebird>> ComandosLogotipos(TConexaoFirebird& p_Conexao) const;
};
