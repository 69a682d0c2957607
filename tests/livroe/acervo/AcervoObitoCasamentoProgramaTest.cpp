// The keying-in of old death and marriage entries in the program as main
// starts it: the ribbon opens both forms for the first administrator, each
// saves an entry typed with long values, the rows and registry numbers are
// read back, and every window is photographed when asked.
#include "core/base/Matricula.h"
#include "core/widgets/BotaoNavegacao.h"
#include "core/widgets/Janelas.h"
#include "livroe/acervo/FrmDigitarAcervoCasamento.h"
#include "livroe/acervo/FrmDigitarAcervoObito.h"
#include "marriage/processo/FramesCasamento.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/programa/ProgramaReal.h"

#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

// Runs one end-to-end path through the started program: rows are prepared by SQL, the
// administrator logs in, and the ribbon actions open the death form and then the marriage form.
// Each form is filled through its own controls and saved with its button, and the stored row and
// its 32-digit number are then read back by SQL. Both halves share one login, one database and one
// message recorder, so the recorder is emptied before each save.
class AcervoObitoCasamentoPrograma : public TProgramaReal {};

TEST_F(AcervoObitoCasamentoPrograma, TheRibbonOpensBothFormsAndEachSavesAnEntry)
{
    CartorioDaSede();
    // Both registry numbers checked below begin with this office code, so changing it here means
    // changing the expected prefixes too.
    Sql("UPDATE LOCALIDADE SET CODSERVENTIA = '063107' WHERE CODLOCALIDADE = 1");
    // The office's clerk who signs the entries keyed in.
    Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (1, "
        "'MARIA APARECIDA DOS SANTOS', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')");
    Sql("UPDATE PARAMETRO_CARTORIO SET CODESCREVENTE = 1 WHERE ID = 1");
    Sql("INSERT INTO CEMITERIO (CODCEMITERIO, NOMECEMITERIO, CODCIDADE) VALUES (1, 'MUNICIPAL', 501)");
    // The rows above are in place before the login. A failed assertion ends the test here, since
    // no form can be opened without a session.
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();

    // The cast gives null when the action opens nothing or another kind of form, and the next
    // assertion stops before the pointer is used.
    auto* o = dynamic_cast<TFrmDigitarAcervoObito*>(AbreAba("ActnAcervoObito"));
    ASSERT_NE(o, nullptr) << Textos().join("|").toStdString();
    EXPECT_EQ(Tag(o), 275);
    // Five digits fill the book field of the number completely, and the three of the page do the
    // same, so neither gets leading zeros.
    o->QZ_ValidadorNum_Livro->setText("12345");
    o->QZ_ValidadorNum_Folha->setText("300");
    o->QZ_ValidadorNum_Termo->setText("99999");
    o->QZ_ComboSelecao_FrenteVerso->SetTexto("V", 1);
    o->QZ_DateEdit_DataRegistro->DefineData(TDateTime::DeData(QDate(1979, 11, 30)));
    o->QZ_DateEdit_DataObito->DefineData(TDateTime::DeData(QDate(1979, 11, 28)));
    o->QZ_TextEdit_Nome->setText("MARIA APARECIDA DOS SANTOS DE ALBUQUERQUE VASCONCELOS FILHA");
    o->QZ_TextEdit_Mae_Nome->setText("JOSEFINA CONCEIÇÃO DE ALBUQUERQUE VASCONCELOS E SOUZA LIMA");
    o->QZ_TextEdit_Pai_Nome->setText("ANTONIO CARLOS BENEDITO DOS SANTOS DE ALBUQUERQUE FERREIRA");
    Foto(*o, "acervo_obito_indice");
    // The fields are set through their pointers, whichever page is in front; the page is changed
    // only so that the photograph shows it.
    o->PgCntrlSegundaVia->setCurrentWidget(o->TbShtObito);
    Foto(*o, "acervo_obito_pagina_obito");
    // Drops whatever was recorded while opening and filling, so the exact comparison after the
    // click sees only the save's own messages.
    Gravador().Limpa();
    o->BtnGravar->click();
    ASSERT_EQ(Textos(), QStringList{"Dados gravados com sucesso!"}) << Textos().join("|").toStdString();
    // There is no WHERE because this is the only death row expected. In SQL a NULL in any joined
    // column makes the whole text NULL, so a missing value fails the comparison as well. No cause
    // of death was typed, and the entry is stored as type I.
    EXPECT_EQ(Escalar("SELECT NOME || '|' || LIVROOBITO || '|' || FOLHAOBITO || '|' || FRENTEVERSO || '|' || "
                      "ORDEMOBITO || '|' || TIPOREGISTRO FROM OBITO")
                  .toString(),
              "MARIA APARECIDA DOS SANTOS DE ALBUQUERQUE VASCONCELOS FILHA|12345|300|V|99999|I");
    const QString mo = Escalar("SELECT MATRICULA FROM OBITO").toString();
    // The length is settled first because the slices below count on fixed positions.
    ASSERT_EQ(mo.size(), 32) << mo.toStdString();
    EXPECT_TRUE(ValidaMatricula(mo)) << mo.toStdString();
    // Office 063107, collection 01, service 55 and year 1979.
    EXPECT_EQ(mo.mid(0, 14), "06310701551979");
    EXPECT_EQ(mo.mid(14, 1), "4");
    // Book 12345, page 300 and term 99999, padded to seven digits as 0099999.
    EXPECT_EQ(mo.mid(15, 15), "123453000099999");

    auto* c = dynamic_cast<TFrmDigitarAcervoCasamento*>(AbreAba("ActnAcervoCasamento"));
    ASSERT_NE(c, nullptr) << Textos().join("|").toStdString();
    EXPECT_EQ(Tag(c), 295);
    c->QZ_ValidadorNum_Livro->setText("77");
    c->QZ_ValidadorNum_Folha->setText("299");
    c->QZ_ValidadorNum_Termo->setText("12345");
    c->QZ_ComboSelecao_TipoCasamento->SetTexto("R", 1);
    c->QZ_ComboSelecao_RegimeBens->SetTexto("PF", 2);
    c->QZ_DateEdit_DataRegistro->DefineData(TDateTime::DeData(QDate(1995, 7, 14)));
    c->QZ_DateEdit_DataCasamento->DefineData(TDateTime::DeData(QDate(1995, 7, 8)));
    c->QZ_TextEdit_NomeNoivo->setText("FRANCISCO DE ASSIS BENEDITO DOS SANTOS DE ALBUQUERQUE NETO");
    c->QZ_TextEdit_NomeNoiva->setText("ANA CAROLINA CONCEIÇÃO DE ALBUQUERQUE VASCONCELOS E SOUZA");
    c->PaiNoivo.Dados->QZ_TextEdit_Nome->setText("JOAQUIM BENEDITO DOS SANTOS DE ALBUQUERQUE FERREIRA FILHO");
    Foto(*c, "acervo_casamento_indice");
    c->PgCntrlSegundaVia->setCurrentWidget(c->PaiNoivo.Pagina);
    Foto(*c, "acervo_casamento_pai_noivo");
    // Brings the process page to the front before the place is typed, so the last photograph shows
    // the long text in its field.
    c->PgCntrlSegundaVia->setCurrentWidget(c->TbShtProcesso);
    c->QZ_TextEdit_LocalCasamento->setText("PARÓQUIA NOSSA SENHORA DA CONCEIÇÃO APARECIDA DO JARDIM DAS ACÁCIAS");
    Foto(*c, "acervo_casamento_processo");
    Gravador().Limpa();
    c->BtnGravar->click();
    ASSERT_EQ(Textos(), QStringList{"Dados gravados com sucesso!"}) << Textos().join("|").toStdString();
    // The names of the couple are in tables of their own. The inner joins return a row only if the
    // marriage points to both a stored groom and a stored bride.
    EXPECT_EQ(Escalar("SELECT C.LETRA_LIVRO || '|' || C.TIPOREGISTRO || '|' || C.REGIMEDEBENS || '|' || N.NOMENOIVO "
                      "|| '|' || A.NOMENOIVA FROM CASAMENTO C JOIN NOIVO N ON N.CODNOIVO = C.CODNOIVO JOIN NOIVA A "
                      "ON A.CODNOIVA = C.CODNOIVA")
                  .toString(),
              QString::fromUtf8("B1|S|PF|FRANCISCO DE ASSIS BENEDITO DOS SANTOS DE ALBUQUERQUE NETO|"
                                "ANA CAROLINA CONCEIÇÃO DE ALBUQUERQUE VASCONCELOS E SOUZA"));
    const QString mc = Escalar("SELECT MATRICULA FROM CASAMENTO").toString();
    ASSERT_EQ(mc.size(), 32) << mc.toStdString();
    EXPECT_TRUE(ValidaMatricula(mc)) << mc.toStdString();
    EXPECT_EQ(mc.mid(0, 14), "06310701551995");
    // Kind 3, then book 77 as 00077, page 299 and term 12345 as 0012345. The two check digits that
    // follow are left to ValidaMatricula.
    EXPECT_EQ(mc.mid(14, 16), "3000772990012345");
}

}  // namespace
