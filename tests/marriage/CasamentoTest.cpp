// The marriage process and entry: the book rule, the save with its checks
// and releases, the numbering checks and probes, the registry number, the
// situation changes and the template paths.
#include "tests/marriage/CasamentoBanco.h"

#include "marriage/casamento/DadosAdicionaisCasamento.h"
#include "marriage/casamento/ModelosCasamento.h"

#include "core/base/Matricula.h"

#include <functional>

#include "entries/comum/RegrasRegistroCivil.h"

namespace {

// The registry number of an entry of the book of that letter built, then stored in its row.
QString MatriculaGravada(TDateTime p_Data, const QString& p_Letra, int p_Localidade, int p_Livro, int p_Folha,
                         int p_Termo, int p_Processo)
{
    // The letter gives the species, and the same species serves both to build the number and to
    // store it. The row's own numbering is not consulted here, so the caller must pass the book,
    // page and term that the row holds.
    const TEspecieRegistro e = TCasamentoCTR::EspecieDoLivro(p_Letra);
    const QString m = RegrasRegistroCivil::MontaMatriculaRegistro(e, p_Data, p_Localidade, p_Livro, p_Folha, p_Termo);
    RegrasRegistroCivil::GravaMatriculaRegistro(e, p_Processo, m);
    return m;
}

// Processo and Entrada store only the two party rows and return an object not yet saved; the test
// changes it and passes it to Insere. Entrada is Processo with the registration mode, the
// numbering and the dates on top.
class CasamentoTest : public TCasamentoBanco {
protected:
    // A process of two parties already stored, ready to be saved.
    std::unique_ptr<TCasamentoCTR> Processo(int p_Partes = 1)
    {
        // The argument is the code of both parties, so a test that builds several objects gives
        // each its own. The doubled quote is for SQL only; the object below holds the plain name.
        Sql(QStringLiteral("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO) VALUES (%1, 'PEDRO ALVES')").arg(p_Partes));
        Sql(QStringLiteral("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA) VALUES (%1, 'LUÍSA D''ÁVILA')").arg(p_Partes));
        auto c = TCasamentoCTR::NovoRegistro();
        c->CODNOIVO = c->CODNOIVA = p_Partes;
        c->NOMENOIVO = QStringLiteral("PEDRO ALVES");
        c->NOMENOIVA = QStringLiteral("LUÍSA D'ÁVILA");
        // Typed today, which keeps level 13 from being asked; the test of that level moves this
        // date back.
        c->DATADIGITADO = DataServidor::Valor();
        return c;
    }
    // An entry as the registration screen fills it.
    std::unique_ptr<TCasamentoCTR> Entrada(int p_Partes, int p_Livro, int p_Folha, const QString& p_FV, int p_Termo)
    {
        auto c = Processo(p_Partes);
        c->TipoCadastro = TTipoCadastro::tcCasamento;
        c->LIVROCASAMENTO = p_Livro;
        c->FOLHACASAMENTO = p_Folha;
        c->FRENTEVERSO = p_FV;
        c->ORDEMCASAMENTO = p_Termo;
        // Ten days before the fixed today, so neither date is refused as a future one.
        c->DATACASAMENTO = Dia(10, 5, 2026);
        c->DATAREGISTRO = Dia(10, 5, 2026);
        return c;
    }
};

// Type C goes to book B0 and R to B1 with or without a date. A union, U, depends on the setting:
// with S these rows give B1 throughout; with N they give B1 up to 1 April 2020, and B0 from 2
// April 2020 or when there is no date.
TEST_F(CasamentoTest, LetraFormatoEParametrosDoLivroPorTipoEData)
{
    TCartorio::FolhasCasamento = 300;
    TCartorio::FVCasamento = "S";
    TCartorio::FolhasCasamentoUE = 200;
    TCartorio::FVCasamentoUE = "N";
    struct TCaso {
        const char* tipo;
        const char* uniaoNoAuxiliar;
        TDateTime registro;
        const char *letra, *formato;
        int digito, folhas;
        const char* fv;
    };
    // Letter, digit and book settings move together: B0 has digit 2 and takes FolhasCasamento and
    // FVCasamento, B1 has digit 3 and takes the UE pair, for religious marriages too. The format
    // follows type and setting but not the date: a union of 31 March 2020 under N lies in B1 and
    // still has CASA_CIVIL.
    const TCaso casos[] = {
        {"C", "N", TDateTime(), "B0", "CASA_CIVIL", 2, 300, "S"},
        {"C", "S", Dia(31, 3, 2020), "B0", "CASA_CIVIL", 2, 300, "S"},
        {"R", "N", TDateTime(), "B1", "RELIGIOSO", 3, 200, "N"},
        {"R", "S", Dia(2, 4, 2020), "B1", "RELIGIOSO", 3, 200, "N"},
        {"U", "N", Dia(31, 3, 2020), "B1", "CASA_CIVIL", 3, 200, "N"},
        {"U", "N", Dia(1, 4, 2020), "B1", "CASA_CIVIL", 3, 200, "N"},
        {"U", "N", Dia(2, 4, 2020), "B0", "CASA_CIVIL", 2, 300, "S"},
        {"U", "N", TDateTime(), "B0", "CASA_CIVIL", 2, 300, "S"},
        {"U", "S", Dia(31, 3, 2020), "B1", "RELIGIOSO", 3, 200, "N"},
        {"U", "S", Dia(2, 4, 2020), "B1", "RELIGIOSO", 3, 200, "N"},
        {"U", "S", TDateTime(), "B1", "RELIGIOSO", 3, 200, "N"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + c.uniaoNoAuxiliar + c.registro.TextoData().toStdString());
        // The rule reads this static and not an argument, so it must be set before the calls.
        TCartorio::ReligiosoUniaoEstavel = QLatin1String(c.uniaoNoAuxiliar);
        EXPECT_EQ(RetornaLetra_Livro(c.tipo, c.registro), c.letra);
        EXPECT_EQ(RetornaLivro_Formato(c.tipo), c.formato);
        const TParametrosLivroCasamento p = ParametrosLivroCasamento(c.tipo, c.registro);
        EXPECT_EQ(p.TipoLivroCNJ, c.digito);
        EXPECT_EQ(p.Folhas, c.folhas);
        EXPECT_EQ(p.ControlaFV, c.fv);
    }
    // The last row left S here, under which a union gives RELIGIOSO and the next check would fail.
    TCartorio::ReligiosoUniaoEstavel = "N";
    // The book family reads only the first letter of a list text.
    EXPECT_EQ(RetornaLivro_Formato(QStringLiteral("União Estável")), "CASA_CIVIL");
    EXPECT_EQ(RetornaLivro_Formato(QStringLiteral("Religioso")), "RELIGIOSO");
}

TEST_F(CasamentoTest, ProcessoGravadoNumScriptERelido)
{
    auto a = TCasamentoCTR::NovoRegistro();
    auto b = TCasamentoCTR::NovoRegistro();
    // The number is proposed, not reserved: two new objects both show 1 while the table is empty.
    // The row's number is settled at the save; RegistroGuardaSuasRegrasAoLadoDeUmProcessoNovo
    // stores two objects that were both created before either was saved.
    EXPECT_EQ(a->PROCESSO, 1);
    EXPECT_EQ(b->PROCESSO, 1);
    EXPECT_EQ(a->DATAPROCESSO, Dia(20, 5, 2026));
    EXPECT_EQ(a->TipoCadastro, TTipoCadastro::tcProcesso);

    auto c = Processo();
    // The data reaches the object in three parts, registration, process and ceremony, and a single
    // Insere then writes them together.
    TDadosRegistroCasamento r;
    r.TipoCasamento = "U";
    r.TipoRegistro = "R";
    r.Operacao = "I";
    r.SituacaoRegistro = "A";
    r.CodEscrevente = 1;
    r.CidadeCasamento = 10;
    r.CodLocalidade = 1;
    r.Motivo_Sit_Processo = QString(150, QLatin1Char('M'));
    // The signs and the quote must come back unchanged, so the text may not upset the script it
    // travels in.
    r.Observacao = QStringLiteral("OBSERVAÇÃO COM |#|@|*| NO MEIO E D'ÁVILA");
    ASSERT_TRUE(TCasamentoCTR::Dados_DoRegistro_Para_Classe(*c, r));
    // A union without a registration date, under the fixture's setting N, belongs to B0.
    EXPECT_EQ(c->LETRA_LIVRO, "B0");
    TDadosProcessoCasamento p;
    p.DataProcesso = Dia(2, 5, 2026);
    // An hour mask left blank; it must be accepted and stored as NULL, not as midnight.
    p.HoraCasamento = QStringLiteral("  :  ");
    p.Autorizado = "N";
    p.Fone = "12345678";
    ASSERT_TRUE(TCasamentoCTR::Dados_DoProcesso_Para_Classe(*c, p));
    TDadosCerimoniaCasamento cer;
    cer.RegimeBens = "SB";
    ASSERT_TRUE(TCasamentoCTR::Dados_DoCasamento_Para_Classe(*c, cer));
    ASSERT_TRUE(Insere(*c));
    EXPECT_EQ(c->PROCESSO, 1);

    const QString onde = QStringLiteral(" FROM CASAMENTO WHERE PROCESSO = 1");
    EXPECT_TRUE(Escalar("SELECT HORACASAMENTO" + onde).isNull());
    EXPECT_EQ(Escalar("SELECT CHAR_LENGTH(MOTIVO_SIT_PROCESSO)" + onde).toInt(), 150);
    EXPECT_EQ(Escalar("SELECT OBSERVACAO" + onde).toString(), r.Observacao);
    // Eight digits are stored with a blank in front, nine characters in all.
    EXPECT_EQ(Escalar("SELECT FONE" + onde).toString(), " 12345678");
    // Place T, judicial N and SIRC mark N are values this test did not set; SB is the regime given
    // above. A NULL in one of the four columns would make the whole concatenation NULL, so one
    // check covers them.
    EXPECT_EQ(Escalar("SELECT LOCALCASAMENTO || JUDICIAL || ALTERADO_SIRC || REGIMEDEBENS" + onde).toString(), "TNNSB");
    EXPECT_TRUE(Escalar("SELECT LIVROCASAMENTO" + onde).isNull());
    EXPECT_TRUE(Escalar("SELECT DDD" + onde).isNull());

    // A typed hour is kept; one that is no hour is refused and nothing is written.
    auto relido = TCasamentoCTR::CarregaObjeto("1");
    std::unique_ptr<TCasamentoCTR> copia;
    // Taken before the edits, because Altera below needs the state as it was loaded.
    TModel::CopyObject(*relido, copia);
    p.HoraCasamento = "15:30";
    ASSERT_TRUE(TCasamentoCTR::Dados_DoProcesso_Para_Classe(*relido, p));
    relido->MOTIVO_SIT_PROCESSO = QString(180, QLatin1Char('N'));
    ASSERT_TRUE(Altera(*relido, copia.get()));
    EXPECT_EQ(Escalar("SELECT HORACASAMENTO" + onde).toTime(), QTime(15, 30));
    EXPECT_EQ(Escalar("SELECT CHAR_LENGTH(MOTIVO_SIT_PROCESSO)" + onde).toInt(), 180);
    Gravador().Limpa();
    p.HoraCasamento = "25:70";
    EXPECT_FALSE(TCasamentoCTR::Dados_DoProcesso_Para_Classe(*relido, p));
    ASSERT_EQ(Mensagens().size(), 1);
    // Only the opening of the message is fixed; the remainder is printed when the check fails.
    EXPECT_TRUE(Mensagens()[0].startsWith(QStringLiteral("Erro ocorrido:\r\n"))) << Mensagens()[0].toStdString();
    EXPECT_EQ(Escalar("SELECT HORACASAMENTO" + onde).toTime(), QTime(15, 30));

    // A key that is no number gives an object with process 0 and not a null pointer, so a caller
    // finds out by PROCESSO.
    EXPECT_EQ(TCasamentoCTR::CarregaObjeto("1'")->PROCESSO, 0);
}

// The edital may fall from the process date to the marriage date, both included: with 1 and 10
// May, those two days pass while 30 April and 11 May do not. Without a marriage date the range is
// not checked at all, so 30 April passes in the last row although it precedes the process.
TEST_F(CasamentoTest, DataDoEditalEntreProcessoECasamento)
{
    struct TCaso {
        TDateTime edital, casamento, processo;
        bool aceita;
    };
    const TCaso casos[] = {
        {Dia(11, 5, 2026), Dia(10, 5, 2026), Dia(1, 5, 2026), false},
        {Dia(10, 5, 2026), Dia(10, 5, 2026), Dia(1, 5, 2026), true},
        {Dia(1, 5, 2026), Dia(10, 5, 2026), Dia(1, 5, 2026), true},
        {Dia(30, 4, 2026), Dia(10, 5, 2026), Dia(1, 5, 2026), false},
        {Dia(30, 4, 2026), TDateTime(), Dia(1, 5, 2026), true},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.edital.TextoData().toStdString());
        Gravador().Limpa();
        auto o = TCasamentoCTR::NovoRegistro();
        TDadosProcessoCasamento p;
        p.DataPublicacao = c.edital;
        p.DataCasamento = c.casamento;
        p.DataProcesso = c.processo;
        EXPECT_EQ(TCasamentoCTR::Dados_DoProcesso_Para_Classe(*o, p), c.aceita);
        EXPECT_EQ(Mensagens(), c.aceita ? QStringList() : QStringList{QStringLiteral("Data do Edital inválida.")});
        // The date reaches the object even when it is refused, so a false return does not mean
        // that the object is unchanged.
        EXPECT_EQ(o->DATAPUBLICACAO, c.edital);
    }
}

// The mode belongs to each object. Were it shared by the class, creating the process would turn
// the registration into a process too, and its numbering checks and level 11 would be skipped.
TEST_F(CasamentoTest, RegistroGuardaSuasRegrasAoLadoDeUmProcessoNovo)
{
    PedeSupervisor(11);
    auto registro = Entrada(1, 0, 0, QString(), 0);
    registro->NUMERACAOMANUAL = true;
    auto processo = TCasamentoCTR::NovoRegistro();  // a process tab opened after it
    EXPECT_EQ(processo->TipoCadastro, TTipoCadastro::tcProcesso);
    EXPECT_EQ(registro->TipoCadastro, TTipoCadastro::tcCasamento);

    Gravador().Limpa();
    EXPECT_FALSE(Insere(*registro));
    // All four gaps are reported in one attempt, in this order, and no release is asked until they
    // are filled: the only request counted below belongs to the next save.
    EXPECT_EQ(Mensagens(), (QStringList{"Informe o número do Livro.", "Informe o número da Folha.",
                                        "Informe o número do Termo.", "Informe se a Folha é Frente ou Verso"}));
    registro->LIVROCASAMENTO = 3;
    registro->FOLHACASAMENTO = 12;
    registro->FRENTEVERSO = "V";
    registro->ORDEMCASAMENTO = 45;
    // The same object is saved twice, first refused and then released, so a refusal must write no
    // row and leave the object fit for another attempt.
    m_Libera = false;
    EXPECT_FALSE(Insere(*registro));
    ASSERT_EQ(m_Pedidos.size(), 1);
    // The request opens with the level in four digits, 0011 for level 11. Page and side are apart
    // here, "12 V", while the requests of levels 13 and 14 join them, as in "8F" and "12V".
    EXPECT_EQ(m_Pedidos[0], QStringLiteral("0011|/CLivro: 3 Folha: 12 V Termo: 45|/CNomes: PEDRO ALVES e LUÍSA D'ÁVILA|"
                                           "/INUMERAÇÃO MANUAL DE LIVRO/FOLHA/TERMO CASAMENTO"));
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CASAMENTO").toInt(), 0);
    m_Libera = true;
    ASSERT_TRUE(Insere(*registro));
    EXPECT_EQ(Escalar("SELECT LIVROCASAMENTO || '/' || FOLHACASAMENTO || FRENTEVERSO || '/' || ORDEMCASAMENTO FROM "
                      "CASAMENTO").toString(), "3/12V/45");

    // The process object next to it asks nothing and checks no numbering.
    m_Pedidos.clear();
    Sql("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO) VALUES (2, 'X')");
    Sql("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA) VALUES (2, 'Y')");
    processo->CODNOIVO = processo->CODNOIVA = 2;
    // The flag is set on the process as well, so that its mode alone explains why level 11 is not
    // asked.
    processo->NUMERACAOMANUAL = true;
    Gravador().Limpa();
    EXPECT_TRUE(Insere(*processo));
    EXPECT_TRUE(m_Pedidos.isEmpty());
    EXPECT_TRUE(Mensagens().isEmpty());
}

// Each row starts from a complete entry, spoils or changes it through muda and saves it. The row
// then states whether the save goes through, the exact messages and, through confere, what the
// save itself filled in on the object.
TEST_F(CasamentoTest, CasosDaValidacao)
{
    struct TCaso {
        const char* nome;
        TTipoCadastro modo;
        std::function<void(TCasamentoCTR&)> muda;
        bool grava;
        QStringList mensagens;
        std::function<void(const TCasamentoCTR&)> confere;
    };
    const auto nada = [](const TCasamentoCTR&) {};
    const TCaso casos[] = {
        {"união judicial sem data de registro", TTipoCadastro::tcProcesso,
         [](TCasamentoCTR& c) {
             // The judge is missing here as well, yet only the date is reported: the date is
             // checked first and stops the validation. The row "união judicial sem juiz" supplies
             // the date and so reaches the judge.
             c.TIPOCASAMENTO = "U";
             c.JUDICIAL = "S";
             c.DATAREGISTRO = TDateTime();
         },
         false, {"Informe a data de Registro da União Estável."}, nada},
        {"união não judicial sem data de registro", TTipoCadastro::tcProcesso,
         [](TCasamentoCTR& c) {
             // The same missing date is accepted here, because the requirement applies only to a
             // judicial union.
             c.TIPOCASAMENTO = "U";
             c.DATAREGISTRO = TDateTime();
         },
         true, {}, nada},
        {"união judicial sem juiz", TTipoCadastro::tcProcesso,
         [](TCasamentoCTR& c) {
             c.TIPOCASAMENTO = "U";
             c.JUDICIAL = "S";
             c.DATAREGISTRO = Dia(2, 5, 2026);
         },
         false, {"Processo de União Estável Judicial.\r\nInforme o Juiz."}, nada},
        {"processo civil sem data do casamento", TTipoCadastro::tcProcesso,
         [](TCasamentoCTR& c) { c.DATACASAMENTO = TDateTime(); }, true, {}, nada},
        {"registro civil sem data do casamento", TTipoCadastro::tcCasamento,
         [](TCasamentoCTR& c) { c.DATACASAMENTO = TDateTime(); }, false, {"Informe a data do Casamento."}, nada},
        {"casamento depois de hoje", TTipoCadastro::tcCasamento,
         [](TCasamentoCTR& c) { c.DATACASAMENTO = Dia(21, 5, 2026); }, false,
         {"Atenção!\r\nData do Casamento não pode ser maior que a data atual."}, nada},
        {"registro depois de hoje", TTipoCadastro::tcCasamento,
         [](TCasamentoCTR& c) { c.DATAREGISTRO = Dia(21, 5, 2026); }, false,
         {"Atenção!\r\nData do Registro não pode ser maior que a data atual."}, nada},
        {"índice sem data do processo", TTipoCadastro::tcCasamento,
         [](TCasamentoCTR& c) {
             // An index entry without a process date receives 10 May, which is both the marriage
             // and the registration date of Entrada.
             c.TIPOREGISTRO = "I";
             c.DATAPROCESSO = TDateTime();
         },
         true, {}, [](const TCasamentoCTR& c) { EXPECT_EQ(c.DATAPROCESSO, Dia(10, 5, 2026)); }},
        {"acervo sem data do processo", TTipoCadastro::tcCasamento,
         [](TCasamentoCTR& c) {
             // In this mode the missing date becomes 10 April, a month before the entry's 10 May,
             // and not 10 May itself as for the index.
             c.DIGITACAO_ACERVO = true;
             c.DATAPROCESSO = TDateTime();
         },
         true, {}, [](const TCasamentoCTR& c) { EXPECT_EQ(c.DATAPROCESSO, Dia(10, 4, 2026)); }},
        {"sem data do processo", TTipoCadastro::tcProcesso,
         [](TCasamentoCTR& c) { c.DATAPROCESSO = TDateTime(); }, false, {"Informe a data do Processo."}, nada},
        {"importação não confere datas", TTipoCadastro::tcImportacaoDados,
         [](TCasamentoCTR& c) { c.DATAPROCESSO = TDateTime(); }, false,
         {"Campo(s) de preenchimento obrigatório: (CASAMENTO)\r\nData Processo"}, nada},
        {"religioso vai para o templo", TTipoCadastro::tcProcesso,
         [](TCasamentoCTR& c) {
             // The empty JUDICIAL is filled with N, and the religious type sets the place to R,
             // where the union saved in ProcessoGravadoNumScriptERelido has T.
             c.TIPOCASAMENTO = "R";
             c.JUDICIAL.clear();
         },
         true, {}, [](const TCasamentoCTR& c) { EXPECT_EQ(c.LOCALCASAMENTO + c.JUDICIAL, "RN"); }},
    };
    int n = 0;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++n;
        // The counter serves as party code, page and term, so the rows that are saved do not
        // collide with one another.
        auto o = Entrada(n, 1, n, "F", n);
        // Set before muda, so that a row can still override the process date. The mode also
        // decides which check catches a missing one: a process gets the plain request for the
        // date, while the import passes that check and is stopped by the required fields of the
        // model, with the column's label in the message.
        o->TipoCadastro = c.modo;
        o->DATAPROCESSO = Dia(1, 5, 2026);
        c.muda(*o);
        Gravador().Limpa();
        EXPECT_EQ(Insere(*o), c.grava);
        EXPECT_EQ(Mensagens(), c.mensagens);
        c.confere(*o);
    }
}

// Releases are refused from the start, so a save that goes through proves that nothing was asked.
TEST_F(CasamentoTest, Nivel13SoParaEntradaDigitadaAntesDeOntem)
{
    PedeSupervisor(13);
    m_Libera = false;
    auto ontem = Entrada(1, 2, 7, "V", 70);
    // Today is 20 May, so this is yesterday, the oldest typing date that needs no release.
    ontem->DATADIGITADO = Dia(19, 5, 2026);
    EXPECT_TRUE(Insere(*ontem));
    EXPECT_TRUE(m_Pedidos.isEmpty());
    auto anteontem = Entrada(2, 2, 8, "F", 71);
    // One day further back the release is asked, and its refusal stops the save.
    anteontem->DATADIGITADO = Dia(18, 5, 2026);
    EXPECT_FALSE(Insere(*anteontem));
    EXPECT_EQ(m_Pedidos, QStringList{QStringLiteral("0013|/CLivro: 2 Folha: 8F Termo: 71|/CNomes: PEDRO ALVES e LUÍSA "
                                                    "D'ÁVILA|/IALTERAÇÃO DE REGISTRO DE CASAMENTO")});
    // Release 43 in any mode, for the parties' incomplete certificates.
    PedeSupervisor(43);
    m_Pedidos.clear();
    auto processo = Processo(3);
    // The request hangs on this flag of the object and not on its mode or typing date: it is a
    // process typed today.
    processo->LIBERAR_43 = true;
    EXPECT_FALSE(Insere(*processo));
    // The process number is 2 because only the first entry was stored; the refused one took no
    // number.
    EXPECT_EQ(m_Pedidos, QStringList{QStringLiteral("0043|/CPROCESSO: 2|/CNoivos: PEDRO ALVES e LUÍSA D'ÁVILA|"
                                                    "/INÃO INFORMADO TODOS OS DADOS DA CERTIDÃO APRESENTADA PELOS NOIVOS")});
    m_Libera = true;
    EXPECT_TRUE(Insere(*processo));
}

TEST_F(CasamentoTest, SircDeCadaEntradaContraASuaCopia)
{
    for (int p : {1, 2}) {
        auto e = Entrada(p, 1, p, "F", p);
        e->ENVIADO_SIRC = Dia(15, 5, 2026);
        e->ALTERADO_SIRC = "S";
        ASSERT_TRUE(Insere(*e));
    }
    // Written directly, so that both rows start from S whatever the insert stored.
    Sql("UPDATE CASAMENTO SET ALTERADO_SIRC = 'S'");
    // Two tabs edit the two entries at once; only the second changes anything.
    auto um = TCasamentoCTR::CarregaObjeto("1");
    auto dois = TCasamentoCTR::CarregaObjeto("2");
    std::unique_ptr<TCasamentoCTR> copiaUm, copiaDois;
    TModel::CopyObject(*um, copiaUm);
    TModel::CopyObject(*dois, copiaDois);
    um->TipoCadastro = dois->TipoCadastro = TTipoCadastro::tcCasamento;
    // CopyObject ties the copy to the object it was taken from. The copy of the second entry was
    // taken later and must not replace this one.
    EXPECT_EQ(um->CopiaAntiga(), copiaUm.get());
    dois->CELEBRANTE = "OUTRO CELEBRANTE";
    // Saved while the other entry has a pending change: if the two shared one copy, this unchanged
    // entry would be compared with the wrong data and lose its S.
    ASSERT_TRUE(Altera(*um, copiaUm.get()));
    ASSERT_TRUE(Altera(*dois, copiaDois.get()));
    EXPECT_EQ(Escalar("SELECT ALTERADO_SIRC FROM CASAMENTO WHERE PROCESSO = 1").toString(), "S");
    // An entry already sent to SIRC goes back to N once its data differs from the copy.
    EXPECT_EQ(Escalar("SELECT ALTERADO_SIRC FROM CASAMENTO WHERE PROCESSO = 2").toString(), "N");
    // The form frees its copy: the entry forgets it, never reading a freed one.
    copiaUm.reset();
    EXPECT_EQ(um->CopiaAntiga(), nullptr);
    um->CELEBRANTE = "MUDOU";
    EXPECT_TRUE(um->ValidaDadosCasamento());
    // The validation still works when no copy is at hand, and turns the mark from S to N.
    EXPECT_EQ(um->ALTERADO_SIRC, "N");
}

TEST_F(CasamentoTest, NumeracaoDigitadaContraOLivroAtual)
{
    // The last numbering of B0 in locality 1 is book 5, term 100, and B1 has no entries. These are
    // the values the typed numbers are measured against.
    GravaEntrada(1, "A", "B", 1, "B0", 5, 40, "F", 100);
    GravaEntrada(2, "C", "D", 2, "B0", 1, 1, "F", 1);
    struct TCaso {
        int livro, termo, localidade;
        const char* tipo;
        bool valida;
        const char* mensagem;
    };
    // The last numbering itself passes. Book 6 is above 5 and is refused; term 102 is above 100
    // and is refused even in the older book 4. Locality 2 is not the office's own, CodLocalidade
    // being 1, and passes with book 9 although its last book is 1. In the empty B1 the limit is
    // book 1, term 1, so book 2 is refused.
    const TCaso casos[] = {
        {5, 100, 1, "C", true, ""},
        {6, 1, 1, "C", false,
         "Atenção!\r\nO número de livro informado é maior que o livro atual.\r\nVerifique se os dados informados "
         "estão corretos."},
        {4, 102, 1, "C", false,
         "Atenção!\r\nO número de Termo informado é maior que o do livro atual.\r\nVerifique se os dados informados "
         "estão corretos."},
        {9, 900, 2, "C", true, ""},
        {1, 1, 1, "R", true, ""},  // Livro B-Auxiliar has no entry yet: book 1, term 1
        {2, 1, 1, "R", false,
         "Atenção!\r\nO número de livro informado é maior que o livro atual.\r\nVerifique se os dados informados "
         "estão corretos."},
    };
    for (const TCaso& c : casos) {
        // Book and term in one number for the failure text: book 4 with term 102 reads 4102.
        SCOPED_TRACE(c.livro * 1000 + c.termo);
        Gravador().Limpa();
        EXPECT_EQ(TCasamentoCTR::NumeracaoLivroFolhaTermoValida(c.livro, 1, c.termo, c.localidade, c.tipo,
                                                                Dia(10, 5, 2026)),
                  c.valida);
        EXPECT_EQ(Mensagens(), *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
    }
    // The last numbering held twice: the last book and no comparison.
    GravaEntrada(3, "E", "F", 1, "B0", 5, 40, "F", 100, "I");
    Gravador().Limpa();
    // Entry 3 repeats the numbering of entry 1 as an index record, so index records count in this
    // search. Term 1 of book 5 lies below the last numbering and would pass the comparison, yet
    // the doubled numbering alone refuses it.
    EXPECT_FALSE(TCasamentoCTR::NumeracaoLivroFolhaTermoValida(5, 1, 1, 1, "C", TDateTime()));
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Existe mais de um registro com a mesma numeração do último Livro, "
                                                      "Folha e Termo.\r\nÚltimo Livro registrado: 5\r\nVerifique o "
                                                      "índice do último livro e faça as correções necessárias.")});
}

// The probes look for the term, for the whole numbering, and for book and page. A hit on the term
// or on book and page asks the clerk, and Sim lets the numbering through. A hit on the whole
// numbering only informs and counts as a duplicate, even after Sim to the term: the row "a própria
// numeração" shows both messages in that order.
TEST_F(CasamentoTest, AsTresSondasDeDuplicidade)
{
    GravaEntrada(1, "PEDRO", "ANA", 1, "B0", 2, 10, "F", 30);
    GravaEntrada(2, "JOSÉ", "MARIA", 1, "B0", 2, 11, "V", 31);
    // Its term 55 exists only in locality 2, so a search in locality 1 must not find it.
    GravaEntrada(3, "OUTRA LOCALIDADE", "MESMO TERMO", 2, "B0", 7, 70, "F", 55);
    const QString pergunta = QStringLiteral("Gravar assim mesmo?");
    struct TCaso {
        const char* nome;
        int livro, folha;
        const char* fv;
        int termo, localidade;
        // One answer for each question expected, in order; empty where nothing should be asked.
        std::vector<int> respostas;
        bool duplicado;
        QStringList mensagens;
    };
    const TCaso casos[] = {
        {"termo repetido, Não", 9, 1, "F", 30, 1, {RESP_NAO}, true,
         {"ATENÇÃO!\r\nRegistro com este Termo já consta na base de dados do sistema.\r\nPEDRO\r\ne ANA\r\n\r\n"
          "Gravar assim mesmo?"}},
        {"termo repetido, Sim", 9, 1, "F", 30, 1, {RESP_SIM}, false,
         {"ATENÇÃO!\r\nRegistro com este Termo já consta na base de dados do sistema.\r\nPEDRO\r\ne ANA\r\n\r\n"
          "Gravar assim mesmo?"}},
        {"a própria numeração", 2, 10, "F", 30, 1, {RESP_SIM}, true,
         {"ATENÇÃO!\r\nRegistro com este Termo já consta na base de dados do sistema.\r\nPEDRO\r\ne ANA\r\n\r\n"
          "Gravar assim mesmo?",
          "ATENÇÃO!\r\nRegistro com esta numeração já consta na base de dados do sistema.\r\nPEDRO\r\ne ANA\r\n"}},
        {"livro e folha, Não", 2, 11, "V", 99, 1, {RESP_NAO}, true,
         {"ATENÇÃO!\r\nRegistro com este Livro e Folha já consta na base de dados do sistema.\r\nJOSÉ\r\ne MARIA\r\n"
          "\r\nGravar assim mesmo?"}},
        {"livro e folha, Sim", 2, 11, "V", 99, 1, {RESP_SIM}, false,
         {"ATENÇÃO!\r\nRegistro com este Livro e Folha já consta na base de dados do sistema.\r\nJOSÉ\r\ne MARIA\r\n"
          "\r\nGravar assim mesmo?"}},
        {"termo de outra localidade não é achado", 3, 1, "F", 55, 1, {}, false, {}},
        {"nada encontrado", 3, 1, "F", 99, 1, {}, false, {}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravador().Limpa();
        // The questions come up inside the call below, so their answers are queued beforehand.
        for (int r : c.respostas)
            Gravador().Responde(r);
        EXPECT_EQ(TCasamentoCTR::RegistroDuplicado(c.livro, c.folha, c.termo, c.localidade, c.fv, "C", pergunta,
                                                   Dia(10, 5, 2026)),
                  c.duplicado);
        EXPECT_EQ(Mensagens(), c.mensagens);
        // Only the questions end with pergunta. The notice about the whole numbering does not and
        // is left out of the button checks. The second button of a yes and no question is No, so a
        // hasty Enter does not save a duplicate.
        for (const TPedidoMensagem& m : Gravador().mensagens)
            if (m.texto.endsWith(pergunta)) {
                EXPECT_EQ(m.flags, MSG_PERGUNTA | MSG_SIM_NAO);
                EXPECT_EQ(m.botaoPadrao, MSG_BOTAO_PADRAO_2);
            }
    }
}

TEST_F(CasamentoTest, MatriculaGravadaNaLinhaComALetraDoLivro)
{
    // The letters and numbers of the rows match what MatriculaGravada is given below. The side has
    // no part in the number: V here is passed to neither builder.
    GravaEntrada(1, "A", "B", 1, "B0", 3, 12, "V", 45);
    GravaEntrada(2, "C", "D", 2, "B1", 1, 2, "F", 3);
    // Locality 2 has an office code and an incorporation date of its own, and both must reach its
    // number in place of the office's 123456.
    Sql("INSERT INTO LOCALIDADE (CODLOCALIDADE, NOMELOCALIDADE, DATA_INCORPORACAO, CODSERVENTIA) VALUES "
        "(2, 'DISTRITO', '2015-03-01', '777777')");
    const QString m1 = MatriculaGravada(Dia(10, 5, 2026), "B0", 1, 3, 12, 45, 1);
    // The year comes from the record date and the digit from the letter, 2 for B0. The digit
    // stands at index 14, after six digits of the office, two, two, and four of the year.
    EXPECT_EQ(m1, MontaMatricula("123456", 1, 2026, 2, 3, 12, 45, Dia(1, 1, 2010)));
    EXPECT_EQ(m1.mid(14, 1), "2");
    EXPECT_EQ(Escalar("SELECT MATRICULA FROM CASAMENTO WHERE PROCESSO = 1").toString(), m1);
    const QString m2 = MatriculaGravada(Dia(10, 5, 2026), "B1", 2, 1, 2, 3, 2);
    // For this locality the code is 777777, the second argument is 2 where locality 1 has 1, and
    // B1 gives digit 3.
    EXPECT_EQ(m2, MontaMatricula("777777", 2, 2026, 3, 1, 2, 3, Dia(1, 3, 2015)));
    EXPECT_TRUE(m2.startsWith("777777"));
    EXPECT_EQ(Escalar("SELECT MATRICULA FROM CASAMENTO WHERE PROCESSO = 2").toString(), m2);
}

TEST_F(CasamentoTest, MudancasDeSituacaoComALiberacao14)
{
    PedeSupervisor(14);
    GravaEntrada(1, "PEDRO", "ANA", 1, "B0", 3, 12, "V", 45);
    auto c = TCasamentoCTR::CarregaObjeto("1");
    // The new situation is set on the object before the release is asked. After a refusal the row
    // still has its old situation while the object already holds the new one.
    c->SITUACAOREGISTRO = "P";
    c->MOTIVO_SIT_PROCESSO = "EDITAL PUBLICADO NO OUTRO CARTÓRIO";
    m_Libera = false;
    EXPECT_FALSE(TCasamentoCTR::DefineSituacaoProcesso(*c, " PEDRO ", "ANA "));
    // GravaEntrada writes no situation, so this A is what the database gave the row.
    EXPECT_EQ(Escalar("SELECT SITUACAOREGISTRO FROM CASAMENTO").toString(), "A");
    m_Libera = true;
    EXPECT_TRUE(TCasamentoCTR::DefineSituacaoProcesso(*c, " PEDRO ", "ANA "));
    EXPECT_EQ(Escalar("SELECT SITUACAOREGISTRO || ' ' || MOTIVO_SIT_PROCESSO FROM CASAMENTO").toString(),
              QStringLiteral("P EDITAL PUBLICADO NO OUTRO CARTÓRIO"));
    const QString processo = QStringLiteral(
        "0014|/IALTERAR SITUAÇÃO DE PROCESSO DE CASAMENTO: Status = Edital de outra Serventia publicado|"
        "/CNoivos: PEDRO e ANA");
    // Asked once for the refused call and once for the released one. The names were passed with
    // blanks around them and appear trimmed in the request.
    EXPECT_EQ(m_Pedidos, (QStringList{processo, processo}));

    m_Pedidos.clear();
    c->SITUACAOREGISTRO = "C";
    c->MOTIVOCANCELADO = QString(150, QLatin1Char('X'));
    EXPECT_TRUE(TCasamentoCTR::DefineSituacaoRegistro(*c, "PEDRO", "ANA"));
    // Unlike the request for a process, this one has a line with the entry's numbering, and the
    // situation C reads as Inativo.
    EXPECT_EQ(m_Pedidos, QStringList{QStringLiteral("0014|/IALTERAR SITUAÇÃO DE REGISTRO DE CASAMENTO: Status = "
                                                    "Inativo|/CLivro: 3 Folha: 12V Termo: 45|/CNoivos: PEDRO e ANA")});
    // Letter and length in one text: C and the full 150 characters of the reason.
    EXPECT_EQ(Escalar("SELECT SITUACAOREGISTRO || CHAR_LENGTH(MOTIVOCANCELADO) FROM CASAMENTO").toString(), "C150");
    // The situation comes as the text the consultation grid shows, CANCELADO for C, and not as the
    // stored letter.
    EXPECT_FALSE(TCasamentoCTR::PodeImprimirDocumento("CANCELADO", "R", "Impressão"));
    EXPECT_EQ(Mensagens().last(), QStringLiteral("Este Registro está cancelado.\r\nImpressão não permitida."));
    // An index record is refused even though its situation is active, because its data is
    // incomplete.
    EXPECT_FALSE(TCasamentoCTR::PodeImprimirDocumento("A", "I", "Impressão"));
    EXPECT_EQ(Mensagens().last(), QStringLiteral("Registro digitado como índice\r\nEdite o registro e complete os dados."));
    EXPECT_TRUE(TCasamentoCTR::PodeImprimirDocumento("A", "R", "Impressão"));
}

TEST_F(CasamentoTest, DepositoPrevioRecusaProcessoDesconhecido)
{
    // Book 0 leaves the numbering NULL, so this is an open process.
    GravaEntrada(1, "A", "B", 1, "B0", 0, 0, "", 0);
    EXPECT_TRUE(TCasamentoCTR::AcertaLivroDepPrevio(1));
    EXPECT_FALSE(TCasamentoCTR::AcertaLivroDepPrevio(99));
    // Called directly, the procedure answers the argument 'X' with an error, which Sql passes on
    // as an exception.
    EXPECT_ANY_THROW(Sql("EXECUTE PROCEDURE SP_CASA_DEPPREVIO(1, 'X')"));
}

TEST_F(CasamentoTest, GradesDeConsultaPorModo)
{
    GravaEntrada(1, "PROCESSO", "ABERTO", 1, "B0", 0, 0, "", 0);
    GravaEntrada(2, "ENTRADA", "NUMERADA", 1, "B1", 1, 1, "F", 1);
    // Each row gets a situation of its own, so the text read from the grid tells which of the two
    // was listed.
    Sql("UPDATE CASAMENTO SET SITUACAOREGISTRO = 'P' WHERE PROCESSO = 1");
    Sql("UPDATE CASAMENTO SET SITUACAOREGISTRO = 'C' WHERE PROCESSO = 2");
    for (TTipoCadastro modo : {TTipoCadastro::tcProcesso, TTipoCadastro::tcCasamento, TTipoCadastro::tcImportacaoDados}) {
        TCasamentoCTR c;
        c.TipoCadastro = modo;
        QString s, f, w, fi, o, a, i;
        // Fills its seven arguments by reference. The statement is put together from s, f, w and
        // o; a and i are further conditions on the columns of that result, which is why they are
        // applied from outside below.
        c.CarregaSelectConsulta(s, f, w, fi, o, a, i);
        EXPECT_TRUE(AbreConsulta(s + f + " " + w + " " + o));
        const QString situacao = Escalar("SELECT SITUACAOREGISTRO FROM (" + s + f + " " + w + ")").toString();
        // Process mode lists the open process, whose P reads PUBLICADO; the other two modes list
        // the numbered entry, whose C reads CANCELADO.
        EXPECT_EQ(situacao, modo == TTipoCadastro::tcProcesso ? "PUBLICADO" : "CANCELADO");
        if (modo == TTipoCadastro::tcProcesso) {
            // A process in situation P fits neither condition, so both counts are 0. Running them
            // also proves that they use only columns the grid has.
            EXPECT_EQ(Escalar("SELECT COUNT(*) FROM (" + s + f + " " + w + ") WHERE " + a).toInt(), 0);
            EXPECT_EQ(Escalar("SELECT COUNT(*) FROM (" + s + f + " " + w + ") WHERE " + i).toInt(), 0);
        } else {
            // The other modes have no such conditions, so a caller must not put an empty one after
            // WHERE.
            EXPECT_TRUE(a.isEmpty() && i.isEmpty());
        }
    }
}

TEST_F(CasamentoTest, CaminhosDosModelos)
{
    const QString base = "/srv/cartorio/";
    struct TCaso {
        TTipoDocumento tipo;
        TSubTipoDocumento sub;
        int localidade;
        const char* sufixo;
        const char* caminho;
    };
    // In a certificate's name the variant comes after the kind of marriage, then the suffix, then
    // the locality: religious, "_GRAT" and locality 2 give CERT_CASA_REL_GRAT_2.DOT. Locality 1
    // adds nothing. Terms, communications and labels take no locality, so those with locality 2
    // keep the plain name. A process has no file here and gives the base folder alone.
    const TCaso casos[] = {
        {TTipoDocumento::tdCertidao, TSubTipoDocumento::stdCivil, 1, "", "MODELOS/CERT_CASA_CIV.DOT"},
        {TTipoDocumento::tdCertidao, TSubTipoDocumento::stdReligioso, 2, "_GRAT", "MODELOS/CERT_CASA_REL_GRAT_2.DOT"},
        {TTipoDocumento::tdTermo, TSubTipoDocumento::stdUniaoEstavel, 2, "_GRAT", "MODELOS/TERMO_CASA_UE_GRAT.DOT"},
        {TTipoDocumento::tdCertidao2Via, TSubTipoDocumento::stdCivil, 3, "", "MODELOS/CERT_CASA_CIV_2VIA_3.DOT"},
        {TTipoDocumento::tdCertidaoInteiroTeor, TSubTipoDocumento::stdUniaoEstavel, 1, "_GRAT",
         "MODELOS/CERT_CASA_UE_INTEIRO_GRAT.DOT"},
        {TTipoDocumento::tdCertidaoReduzida, TSubTipoDocumento::stdReligioso, 1, "", "MODELOS/CERT_CASA_REL_RED.DOT"},
        {TTipoDocumento::tdComunicacao, TSubTipoDocumento::stdReligioso, 2, "", "MODELOS/COMUNICACAO_CASAMENTO.DOT"},
        {TTipoDocumento::tdComunicacao, TSubTipoDocumento::stdUniaoEstavel, 1, "", "MODELOS/COMUNICACAO_CASAMENTO_UE.DOT"},
        {TTipoDocumento::tdEtiquetaNoivo, TSubTipoDocumento::stdCivil, 2, "", "MODELOS/ETIQUETANOIVO.DOT"},
        {TTipoDocumento::tdEtiquetaNoiva, TSubTipoDocumento::stdCivil, 2, "", "MODELOS/ETIQUETANOIVA.DOT"},
        {TTipoDocumento::tdProcesso, TSubTipoDocumento::stdCivil, 1, "", ""},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.caminho);
        EXPECT_EQ(RetornaModeloCasamento(c.tipo, c.sub, c.localidade, base, c.sufixo), base + c.caminho);
    }
    Sql("INSERT INTO MODELOPROCESSOCASA (CODMODPROCCASA, DESCRICAO, ARQUIVO, SITUACAO) VALUES (7, 'X', "
        "' DECLARACAO_RESIDENCIA.DOT ', 'A')");
    // The stored name has blanks around it; they are removed before the suffix is put in front of
    // the extension.
    EXPECT_EQ(RetornaModeloProcessoCasamento(7, base, "_GRAT"), base + "MODELOS/DECLARACAO_RESIDENCIA_GRAT.DOT");
    // An unknown model gives the base folder and not an empty text, so the result cannot be tested
    // with isEmpty.
    EXPECT_EQ(RetornaModeloProcessoCasamento(8, base, ""), base);

    Sql("INSERT INTO JUIZ (CODJUIZ, NOMEJUIZ, VARALOCALIDADE) VALUES (1, ' DR. PAULO ', '2ª VARA')");
    GravaEntrada(1, "A", "B", 1, "B0", 0, 0, "", 0);
    GravaEntrada(2, "C", "D", 1, "B0", 0, 0, "", 0);
    Sql("UPDATE CASAMENTO SET CODCIDADE = 10, CODJUIZ = 1 WHERE PROCESSO = 1");
    // This process has a city but no judge, and must still be found.
    Sql("UPDATE CASAMENTO SET CODCIDADE = 12 WHERE PROCESSO = 2");
    const auto um = TDadosAdicioanaisCasamento::Carrega(1);
    const auto dois = TDadosAdicioanaisCasamento::Carrega(2);
    // The judge's name, stored with blanks around it, comes back trimmed.
    EXPECT_EQ(um->CIDADECASAMENTO + "/" + um->UFCASAMENTO + "/" + um->NOMEJUIZ + "/" + um->VARALOCALIDADE,
              QStringLiteral("CAMPINAS/SP/DR. PAULO/2ª VARA"));
    // A missing judge leaves the name empty without losing the city.
    EXPECT_EQ(dois->CIDADECASAMENTO + "/" + dois->NOMEJUIZ, "RECIFE/");
}

}  // namespace
