// The birth entry record: the section routines, the save in one script read
// back on a second connection, the hour, the cancellation reason's width,
// the loads, the grid, the socio-affective list and the old copy.
#include "birth/nascimento/NascimentoCTR.h"
#include "core/base/ScriptSql.h"
#include "core/data/DMClient.h"
#include "tests/birth/ComBancoNascimento.h"

#include <gtest/gtest.h>

namespace {

class NascimentoCTR : public TTesteNascimento {
protected:
    QStringList Colunas(int p_Codigo, const QString& p_Colunas) const
    {
        return Linha("SELECT " + p_Colunas + " FROM NASCIMENTO WHERE CODNASCIMENTO = " + QString::number(p_Codigo));
    }
    int Quantas() const { return Escalar("SELECT COUNT(*) FROM NASCIMENTO").toInt(); }
};

TEST_F(NascimentoCTR, EntradaDeTodasAsSecoesGravadaNumScriptELidaDeOutraConexao)
{
    // 5,000 characters with the statement separator among them.
    QString observacao = "Observação D'ÁVILA " + SeparadorScript() + " ";
    while (observacao.size() < 5000)
        observacao += QLatin1Char('x');
    TNascimentoCTR o;
    ASSERT_TRUE(Preenche(o, "  :  ", observacao));
    o.CODNASCIMENTO = -1;
    ASSERT_TRUE(Grava(o)) << (Gravador().mensagens.isEmpty() ? "" : Gravador().mensagens.last().texto.toStdString());
    ASSERT_GT(o.CODNASCIMENTO, 0);
    EXPECT_EQ(Quantas(), 1);

    EXPECT_EQ(Colunas(o.CODNASCIMENTO, "NOME, NOMEPAI, NOMEMAE, AVOPATERNO, AVOPATERNA, DECLARANTE, NOMEJUIZ"),
              QStringList({"ANA D'ÁVILA", "JOSÉ D'ÁVILA", "JOANA D'ÁVILA", "PEDRO D'ÁVILA", "MARIA D'ÁVILA",
                           "JOSÉ D'ÁVILA", "DR. JUIZ D'ÁVILA"}));
    EXPECT_EQ(Colunas(o.CODNASCIMENTO, "OBSERVACAO").value(0), observacao);
    // The empty hour mask is no hour.
    EXPECT_EQ(Colunas(o.CODNASCIMENTO, "HORANASC").value(0), "<nulo>");
    EXPECT_EQ(Colunas(o.CODNASCIMENTO,
                      "LIVRONASCIMENTO, FOLHANASCIMENTO, FRENTEVERSO, ORDEMNASCIMENTO, REG_NASC_VIVO, TIPOREGISTRO, "
                      "SITUACAOREGISTRO, TIPOINCLUSAO, CODMATERNIDADE, CODESCREVENTE, CODLOCALIDADE, TIPOGRAVIDEZ"),
              QStringList({"12", "34", "V", "5678", "12345678901", "R", "A", "A", "7", "3", "1", "1"}));
    EXPECT_EQ(Colunas(o.CODNASCIMENTO, "SEXO, CODCIDADE_3, CPF_REGISTRADO, PROFISSAOPAI, ESTADOCIVILPAI, "
                                       "PAI_RG_NUMERO, PAI_RG_SIGLA, PAI_RG_UF, CODCIDADE_2, IDADEPAI, "
                                       "TELEFONEMAE, AVOMATERNA, CODCIDADE"),
              QStringList({"F", "501", "11144477735", "pedreiro", "2", "123456", "SSP", "MS", "502", "36",
                           "999991111", "RITA SOUZA", "501"}));
    EXPECT_EQ(Colunas(o.CODNASCIMENTO, "TESTEMUNHA1, RGTESTEMUNHA1, PROFISSAOTEST1, ENDERECOTEST1, ASSINAAROGO, "
                                       "NUM_AUTOS, VARALOCALIDADE, ANOTACAOMANDADO, ADOCAO, INDIGENA, COD_ETNIA, "
                                       "COD_ETNIA_PAI, COD_PIN, RANI_LIVRO, RANI_FOLHA, RANI_TERMO, RG_NUMERO, "
                                       "RG_SIGLAORGAO, GRUPO_SANG"),
              QStringList({"CARLOS LIMA", "5555", "motorista", "RUA DOIS", "Assina a rogo: Fulano", "0001/2026",
                           "1ª VARA", "Mandado de registro", "N", "S", "1", "2", "1", "10", "20", "30", "998877",
                           "SSP", "NI"}));
    auto con = NovaConexao();
    TComandoFirebird datas(*con, "SELECT DATAREGISTRO, DATADIGITADO, DATANASC, DATANASC_PAI, DATAMANDADO, DATA_RANI, "
                                 "RG_EXPEDICAO FROM NASCIMENTO");
    datas.Abre();
    ASSERT_TRUE(datas.Proximo());
    EXPECT_EQ(datas.Valor(0).toDate(), QDate(2026, 12, 10));
    EXPECT_EQ(datas.Valor(1).toDate(), QDate(2026, 12, 11));
    EXPECT_EQ(datas.Valor(2).toDate(), QDate(2026, 12, 1));
    EXPECT_EQ(datas.Valor(3).toDate(), QDate(1990, 5, 4));
    EXPECT_EQ(datas.Valor(4).toDate(), QDate(2026, 11, 30));
    EXPECT_EQ(datas.Valor(5).toDate(), QDate(2026, 11, 20));
    EXPECT_EQ(datas.Valor(6).toDate(), QDate(2026, 12, 12));
    datas.Fecha();
    // Empty optional columns are NULL, not blanks or zeros.
    EXPECT_EQ(Colunas(o.CODNASCIMENTO, "CODCIDADE_4, DOC_PAI, PAI_CPF, TESTEMUNHA2, MOTIVOCANCELADO, MATRICULA, "
                                       "COD_ETNIA_MAE, PIS_NIT_EXPEDICAO, CNH, ID_MOVIMENTO, ENVIADO_SIRC"),
              QStringList(11, "<nulo>"));
}

TEST_F(NascimentoCTR, HoraDigitadaGuardadaEHoraInvalidaRecusadaSemNadaGravado)
{
    TNascimentoCTR o;
    ASSERT_TRUE(Preenche(o, "08:45", "obs"));
    EXPECT_FALSE(o.HORANASC_SET_NULL);
    o.CODNASCIMENTO = -1;
    ASSERT_TRUE(Grava(o));
    EXPECT_EQ(Colunas(o.CODNASCIMENTO, "HORANASC").value(0), "08:45:00.000");

    // A typed hour that is no time stops the section with the reason; the
    // entry keeps what it had, and the form's save goes no further.
    TNascimentoCTR outra;
    Gravador().Limpa();
    EXPECT_FALSE(TNascimentoCTR::Dados_DoRegistrado_Para_Classe(outra, "BEATRIZ", "F", Data(2026, 12, 1), "25:70", 501,
                                                                0, ""));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "Erro ocorrido:\r\n'25:70' não é uma hora válida");
    EXPECT_EQ(Gravador().mensagens[0].flags, MSG_ERRO);
    EXPECT_EQ(outra.NOME, "");
    EXPECT_EQ(Quantas(), 1);
}

TEST_F(NascimentoCTR, MotivoDeCancelamentoLongoGuardadoInteiroNaInclusaoENaAlteracao)
{
    const QString motivo1 = QString("Cancelado por decisão judicial D'ÁVILA ").leftJustified(150, QLatin1Char('a'));
    const QString motivo2 = QString("Cancelado a pedido ").leftJustified(150, QLatin1Char('b'));
    TNascimentoCTR o;
    ASSERT_TRUE(Preenche(o, "", "obs"));
    o.SITUACAOREGISTRO = "C";
    o.MOTIVOCANCELADO = motivo1;
    o.CODNASCIMENTO = -1;
    ASSERT_TRUE(Grava(o));
    EXPECT_EQ(Colunas(o.CODNASCIMENTO, "MOTIVOCANCELADO").value(0), motivo1);

    auto carregado = TNascimentoCTR::CarregaObjeto(QString::number(o.CODNASCIMENTO));
    std::unique_ptr<TNascimentoCTR> copia;
    TModel::CopyObject(*carregado, copia);
    carregado->MOTIVOCANCELADO = motivo2;
    ASSERT_TRUE(Grava(*carregado, copia.get()));
    EXPECT_EQ(Colunas(o.CODNASCIMENTO, "MOTIVOCANCELADO").value(0), motivo2);
}

// The edge cases of loading and of the section routines, one row each.
TEST_F(NascimentoCTR, CasosDeCargaEDasSecoes)
{
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, REG_NASC_VIVO) VALUES (12, 'DOZE', '12.345-678 9')");
    // A row under a negative key: a negative code must not read it.
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME) VALUES (-5, 'NEGATIVO')");
    const struct {
        const char* codigo;
        int chave;
        const char* nome;
    } cargas[] = {{"", 0, ""}, {"1A", 0, ""}, {"-5", 0, ""}, {"0012", 12, "DOZE"}, {"12", 12, "DOZE"}};
    for (const auto& c : cargas) {
        auto o = TNascimentoCTR::CarregaObjeto(c.codigo);
        ASSERT_TRUE(o) << c.codigo;
        EXPECT_EQ(o->CODNASCIMENTO, c.chave) << c.codigo;
        EXPECT_EQ(o->NOME, c.nome) << c.codigo;
    }
    // The DNV stored with dots, a dash and a blank comes back as digits.
    EXPECT_EQ(TNascimentoCTR::CarregaObjeto("12")->REG_NASC_VIVO, "123456789");

    const struct {
        const char* codigo;
        const char* sexo;
        const char* texto;
    } estados[] = {{"8", "M", ""}, {"2", "F", "CASADA"}, {"2", "", "CASADO"}, {"7", "F", "UNIÃO ESTÁVEL"},
                   {"4", "F", "SEPARADA JUDICIALMENTE"}, {"0", "F", "NADA CONSTA"}, {"3", "M", "VIÚVO"}};
    for (const auto& e : estados)
        EXPECT_EQ(TNascimentoCTR::RetornaNomeEstadoCivil(e.codigo, e.sexo), e.texto) << e.codigo << e.sexo;

    // An alteration always makes the entry a registered one.
    TNascimentoCTR r;
    for (const char* operacao : {"A", "I"}) {
        ASSERT_TRUE(TNascimentoCTR::Dados_DoRegistro_Para_Classe(r, 1, 1, 1, "F", "", "", Data(2026, 1, 1),
                                                                 Data(2026, 1, 1), "", "N", "", "N", 1, "1", "A", "",
                                                                 "M", "I", 0, 0, "N", "", 1, "", operacao));
        EXPECT_EQ(r.TIPOREGISTRO, QString(operacao) == "A" ? "R" : "I") << operacao;
    }
    // The hour: the empty mask and ":" ask for NULL; a typed hour clears it.
    const struct {
        const char* texto;
        bool nulo;
        QTime hora;
    } horas[] = {{"", true, QTime(0, 0)}, {"  :  ", true, QTime(0, 0)}, {":", true, QTime(0, 0)},
                 {"23:59", false, QTime(23, 59)}, {"00:00", false, QTime(0, 0)}};
    for (const auto& h : horas) {
        TNascimentoCTR n;
        ASSERT_TRUE(TNascimentoCTR::Dados_DoRegistrado_Para_Classe(n, "X", "M", TDateTime(), h.texto, 0, 0, ""));
        EXPECT_EQ(n.HORANASC_SET_NULL, h.nulo) << h.texto;
        EXPECT_EQ(n.HORANASC.Hora(), h.hora) << h.texto;
    }
    for (const char* ruim : {"25:70", "12/05/2026", "abc", "12:3x"}) {
        TNascimentoCTR n;
        EXPECT_FALSE(TNascimentoCTR::Dados_DoRegistrado_Para_Classe(n, "X", "M", TDateTime(), ruim, 0, 0, ""))
            << ruim;
    }
}

TEST_F(NascimentoCTR, GradeDeConsultaAbreNoBancoComASituacaoPorExtenso)
{
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, SITUACAOREGISTRO) VALUES (1, 'ATIVA', 'A')");
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, SITUACAOREGISTRO, MOTIVOCANCELADO) VALUES (2, 'BAIXADA', 'C', "
        "'ERRO')");
    TNascimentoCTR o;
    QString select, from, fixo, filtro, ordem, ativo, inativo;
    o.CarregaSelectConsulta(select, from, fixo, filtro, ordem, ativo, inativo);
    EXPECT_EQ(filtro, "WHERE CODNASCIMENTO IS NULL");
    EXPECT_EQ(ordem, "ORDER BY NOME");
    // The grid opens empty, then a search over every row.
    auto vazia = DMClient()->GetClientDataSet(select + " " + from + " " + filtro + " " + ordem);
    ASSERT_TRUE(vazia);
    EXPECT_TRUE(vazia->Vazio());
    auto cds = DMClient()->GetClientDataSet(select + " " + from + " WHERE CODNASCIMENTO > 0 " + ordem);
    ASSERT_TRUE(cds);
    ASSERT_EQ(cds->QuantidadeRegistros(), 2);
    cds->Primeiro();
    EXPECT_EQ(cds->CampoPorNome("NOME").ComoTexto(), "ATIVA");
    // The situation column is the CASE of the select (blank-padded to its longest text).
    EXPECT_EQ(cds->CampoPorNome("SITUACAOREGISTRO").ComoTexto().trimmed(), "ATIVO");
    cds->Proximo();
    EXPECT_EQ(cds->CampoPorNome("NOME").ComoTexto(), "BAIXADA");
    EXPECT_EQ(cds->CampoPorNome("SITUACAOREGISTRO").ComoTexto().trimmed(), "CANCELADO");
    EXPECT_EQ(cds->CampoPorNome("MOTIVOCANCELADO").ComoTexto(), "ERRO");
}

// The form owns the two parents; the entry's list only refers to them.
TEST_F(NascimentoCTR, PaisSocioafetivosDoFormularioRecebemAChaveFinalESobrevivemAEntrada)
{
    auto pai = TNasc_SocioAfetivoCTR::NovoRegistro();
    auto mae = TNasc_SocioAfetivoCTR::NovoRegistro();
    pai->NOME = "PAULO D'ÁVILA";
    mae->SEXO = "F";
    mae->NOME = "MARTA D'ÁVILA";
    pai->CODNASCSOCIOAF = -1;
    mae->CODNASCSOCIOAF = -1;
    auto entrada = std::make_unique<TNascimentoCTR>();
    ASSERT_TRUE(Preenche(*entrada, "", "obs"));
    entrada->CODNASCIMENTO = -1;
    for (TNasc_SocioAfetivoCTR* p : {pai.get(), mae.get()}) {
        p->CODNASCIMENTO = -1;
        p->DefineGeneratorFinal();
        entrada->AdicionaPaiSocioafetivo(*p);
    }
    ASSERT_TRUE(Grava(*entrada)) << (Gravador().mensagens.isEmpty() ? "" : Gravador().mensagens.last().texto.toStdString());
    const int chave = entrada->CODNASCIMENTO;
    EXPECT_EQ(pai->CODNASCIMENTO, chave);
    EXPECT_EQ(mae->CODNASCIMENTO, chave);
    EXPECT_EQ(Linha("SELECT COUNT(*), MIN(CODNASCIMENTO), MAX(CODNASCIMENTO) FROM NASC_SOCIOAFETIVO"),
              QStringList({"2", QString::number(chave), QString::number(chave)}));
    QString nomePai, nomeMae;
    int codPai = 0, codMae = 0;
    TNascimentoCTR::RetornaPaisSocioAfetivos(chave, nomePai, nomeMae, codPai, codMae);
    EXPECT_EQ(nomePai, "PAULO D'ÁVILA");
    EXPECT_EQ(nomeMae, "MARTA D'ÁVILA");
    EXPECT_EQ(codPai, pai->CODNASCSOCIOAF);
    EXPECT_EQ(codMae, mae->CODNASCSOCIOAF);
    TNascimentoCTR::RetornaPaisSocioAfetivos(chave + 100, nomePai, nomeMae, codPai, codMae);
    EXPECT_EQ(nomePai + nomeMae, "");
    EXPECT_EQ(codPai + codMae, 0);

    // Emptying the list and freeing the entry leave the form's objects alive.
    entrada->EsvaziaPaisSocioafetivos();
    EXPECT_TRUE(entrada->PaisSocioafetivos().empty());
    entrada.reset();
    EXPECT_EQ(pai->NOME, "PAULO D'ÁVILA");
    EXPECT_EQ(mae->CODNASCIMENTO, chave);
    // An entry freed while its list still refers to them frees neither.
    {
        TNascimentoCTR outra;
        outra.AdicionaPaiSocioafetivo(*pai);
        outra.AdicionaPaiSocioafetivo(*mae);
        EXPECT_EQ(outra.PaisSocioafetivos(), std::vector<TNasc_SocioAfetivoCTR*>({pai.get(), mae.get()}));
    }
    EXPECT_EQ(mae->NOME, "MARTA D'ÁVILA");
}

// Each entry compares itself with its own copy, and never with a freed one.
TEST_F(NascimentoCTR, CopiaAntigaDeCadaEntradaEEsquecidaQuandoLiberada)
{
    TNascimentoCTR a, b;
    a.NOME = "A";
    b.NOME = "B";
    std::unique_ptr<TNascimentoCTR> copiaA, copiaB;
    TModel::CopyObject(a, copiaA);
    TModel::CopyObject(b, copiaB);
    EXPECT_EQ(a.CopiaAntiga(), copiaA.get());
    EXPECT_EQ(b.CopiaAntiga(), copiaB.get());
    EXPECT_EQ(static_cast<const TNascimentoCTR*>(a.CopiaAntiga())->NOME, "A");

    // A newer copy replaces the older one, which no longer refers back.
    std::unique_ptr<TNascimentoCTR> novaA;
    TModel::CopyObject(a, novaA);
    EXPECT_EQ(a.CopiaAntiga(), novaA.get());
    copiaA.reset();
    EXPECT_EQ(a.CopiaAntiga(), novaA.get());

    // The form frees its copy: the entry forgets it.
    novaA.reset();
    EXPECT_EQ(a.CopiaAntiga(), nullptr);
    EXPECT_EQ(b.CopiaAntiga(), copiaB.get());

    // An entry freed before its copy leaves the copy sound.
    {
        TNascimentoCTR c;
        std::unique_ptr<TNascimentoCTR> copiaC;
        TModel::CopyObject(c, copiaC);
        auto solta = std::make_unique<TNascimentoCTR>();
        std::unique_ptr<TNascimentoCTR> copiaSolta;
        TModel::CopyObject(*solta, copiaSolta);
        solta.reset();
        copiaSolta.reset();
        EXPECT_EQ(c.CopiaAntiga(), copiaC.get());
    }
}

}  // namespace
