// The Livro E register form's actions in the program as main starts it, with
// the real rights, hooks and audit: the first administrator lists a dozen
// entries of long names and full registry numbers, prints an entry's second
// copy with its own act and seal, opens the entry's annotations, sees the
// acts performed on it and stamps a birth recorded in the book for SIRC,
// which the book's own acts refuse; a clerk uses on the form only the
// actions her rights give, whatever page it shows. With CARTORIO_TELAS set
// to a folder the windows are written there as PNGs.
#include "acts/praticados/FrmConsultaAtosPraticados.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/DocumentoWord.h"
#include "entries/comum/FormRegistroCivil.h"
#include "entries/sirc/FrmSIRC_DataEnvio.h"
#include "livroe/averbacoes/FrmAverbacao.h"
#include "livroe/registro/FrmRegistroLivroE.h"
#include "livroe/registro/LivroECTR.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/documents/AbridorGravador.h"
#include "tests/documents/DocxTeste.h"
#include "tests/programa/ProgramaReal.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// Entries 41 to 52; the odd ones are the book's own acts, the even ones births
// recorded in it, each with one participant of a 60-character name.
constexpr int PRIMEIRA = 41;
constexpr int ENTRADAS = 12;

class AcoesLivroEPrograma : public TProgramaReal {
protected:
    void SetUp() override
    {
        TProgramaReal::SetUp();
        TabelaDaCertidao();
        Sql("UPDATE LOCALIDADE SET CODSERVENTIA = '063107' WHERE CODLOCALIDADE = 1");
        Sql("INSERT INTO MODELOLIVROE (CODMODELOLIVROE, DESCRICAO, ARQUIVO_TERMO, ARQUIVO_CERTIDAO, STATUS, "
            "TIPODOCUMENTO) VALUES (7, 'INTERDIÇÃO DE PESSOA MAIOR POR SENTENÇA COM CURADOR', 'TERMO_LE.DOT', "
            "'CERT_LE.DOT', 'A', 'E')");
        Sql("INSERT INTO TIPO_REGSENTENCA (CODREGSENT, DESCRICAO, STATUS, PADRAO, CODMODELOLIVROE) VALUES (40, "
            "'INTERDIÇÃO', 'A', 'N', 7)");
        // The registration act of the first entry.
        Sql("INSERT INTO ATOS_MOVIMENTO (ID_MOVIMENTO, ID_ATO, DATA) VALUES (700, 1, CURRENT_DATE - 3)");
        for (int i = 0; i < ENTRADAS; ++i) {
            const int codigo = PRIMEIRA + i;
            const bool proprio = i % 2 == 0;
            Sql(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (%1, '%2')").arg(codigo).arg(Nome(codigo)));
            Sql(QStringLiteral("INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, FRENTEVERSO, ORDEM, TIPODOCUMENTO, "
                               "CODREGSENT, CODMODELOLIVROE, DATAREGISTRO, MATRICULA, ID_MOVIMENTO) "
                               "VALUES (%1, 2, %2, 'F', %1, '%3', %4, %5, CURRENT_DATE - 3, '%6', %7)")
                    .arg(codigo)
                    .arg(i + 1)
                    .arg(proprio ? "E" : "N")
                    .arg(proprio ? "40" : "NULL")
                    .arg(proprio ? "7" : "NULL")
                    .arg(Matricula(codigo))
                    .arg(codigo == PRIMEIRA ? "700" : "NULL"));
            Sql(QStringLiteral("INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, "
                               "TIPODOCUMENTO) VALUES (1, %1, %1, 3, '%2')")
                    .arg(codigo)
                    .arg(proprio ? "E" : "N"));
        }
    }
    void TearDown() override
    {
        DefineAbridorDocumento(nullptr);
        TProgramaReal::TearDown();
    }
    static QString Nome(int p_Codigo)
    {
        QString t = QStringLiteral("ANTÔNIA %1").arg(p_Codigo);
        while (t.size() < 60)
            t += QStringLiteral(" DOS SANTOS DE ALBUQUERQUE");
        t.truncate(60);
        return t.trimmed();
    }
    static QString Matricula(int p_Codigo)
    {
        return QStringLiteral("063107015520247000020%1").arg(p_Codigo, 11, 10, QLatin1Char('0'));
    }
    TFrmRegistroLivroE* Abre()
    {
        auto* f = dynamic_cast<TFrmRegistroLivroE*>(AbreAba("ActnRegistroLivroE"));
        EXPECT_NE(f, nullptr) << Textos().join("|").toStdString();
        return f;
    }
    // The whole list of entries, searched by the participants' first name.
    void ListaTodas(TFrmRegistroLivroE& f)
    {
        for (int i = 0; i < f.CmbBxCampoPesquisa->count(); ++i) {
            f.CmbBxCampoPesquisa->setCurrentIndex(i);
            f.CmbBxCampoPesquisaChange(f.CmbBxCampoPesquisa);
            if (f.gv_CampoPesquisa == QLatin1String("NOME"))
                break;
        }
        ASSERT_EQ(f.gv_CampoPesquisa, "NOME");
        f.LbldEdtPesquisarPorCadastro->setText(QStringLiteral("ANTÔNIA"));
        f.SpdBtnLocalizar->click();
        QApplication::processEvents();
        ASSERT_EQ(f.CDSConsulta().QuantidadeRegistros(), ENTRADAS) << Textos().join("|").toStdString();
    }
    static void Mostra(TFrmRegistroLivroE& f, int p_Codigo)
    {
        ASSERT_TRUE(FormRegistroCivil::RecarregaGradePorChave(f, TLivroECTR::Especie(), p_Codigo));
        ASSERT_EQ(f.CDSConsulta().CampoPorNome("CODLIVROE").ComoInteiro(), p_Codigo);
    }
};

TEST_F(AcoesLivroEPrograma, OAdministradorImprimeASegundaViaVeAverbacoesEAtosECarimbaONascimentoNoSIRC)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    TAbridorGravador abridor;
    DefineAbridorDocumento(&abridor);
    const QString modelos = ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()) + "MODELOS/";
    QDir().mkpath(modelos);
    DocxTeste::Grava(modelos + "CERT_LE_2VIA.DOT", DocxTeste::Paragrafo({"CERT_LE_2VIA: #NOME# [#NUMERO_SELO#]"}), {},
                     true);
    TFrmRegistroLivroE* f = Abre();
    ASSERT_NE(f, nullptr);
    ListaTodas(*f);
    Foto(*f, "TFrmRegistroLivroE_lista_programa");
    // The registry numbers, further right.
    QAbstractItemModel* modelo = f->cxGrdConsulta->model();
    for (int c = 0; c < modelo->columnCount(); ++c)
        if (modelo->headerData(c, Qt::Horizontal).toString() == QLatin1String("Matrícula"))
            f->cxGrdConsulta->scrollTo(modelo->index(0, c));
    Foto(*f, "TFrmRegistroLivroE_lista_programa_matricula");
    // Every name and registry number whole in the grid.
    TDataSetMemoria& ds = f->CDSConsulta();
    QStringList nomes, matriculas;
    for (ds.Primeiro(); !ds.Fim(); ds.Proximo()) {
        nomes << ds.CampoPorNome("NOME").ComoTexto().trimmed();
        matriculas << ds.CampoPorNome("MATRICULA").ComoTexto().remove(QLatin1Char(' '));
    }
    for (int i = 0; i < ENTRADAS; ++i) {
        EXPECT_TRUE(nomes.contains(Nome(PRIMEIRA + i))) << i;
        EXPECT_TRUE(matriculas.contains(Matricula(PRIMEIRA + i))) << i;
    }

    // The second copy of the book's own act records its act and seal first.
    Mostra(*f, PRIMEIRA + 2);
    QStringList janelas;
    QString titulo;
    m_Outros = RespondeCopia(janelas, "TFrmSelExtraiCertidao_2via_livroe", &titulo);
    ASSERT_TRUE(f->BtnGerar2ViaCertidao->isEnabled());
    f->BtnGerar2ViaCertidao->click();
    EXPECT_EQ(janelas, QStringList({"TFrmSelExtraiCertidao", "TfrmSelecaoAto", "TFrmMostraSelo"}))
        << Textos().join("|").toStdString();
    EXPECT_EQ(titulo, "2ª Via Certidão Livro E");
    ASSERT_EQ(abridor.arquivos.size(), 1) << Textos().join("|").toStdString();
    TDocumentoWord lido;
    ASSERT_TRUE(lido.Abre(abridor.arquivos.last()));
    EXPECT_EQ(lido.TextoCorpo().trimmed(), "CERT_LE_2VIA: " + Nome(PRIMEIRA + 2) + " [ABC00001-001]");
    EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM ATOS_MOV_REG WHERE CODLIVROE = %1").arg(PRIMEIRA + 2)).toInt(),
              1);

    // The annotation form, from the main window's own registry, on the row's entry.
    Sql(QStringLiteral("INSERT INTO AVERBALIVROE (CODLIVROE, NUMAVERBALIVROE, DATAREGISTRO, AVERBACAO, "
                       "IMPRIME_NA_CERTIDAO) VALUES (%1, 1, CURRENT_DATE, 'INTERDIÇÃO LEVANTADA', 'S')")
            .arg(PRIMEIRA + 2));
    Sql(QStringLiteral("INSERT INTO AVERBALIVROE (CODLIVROE, NUMAVERBALIVROE, DATAREGISTRO, AVERBACAO, "
                       "IMPRIME_NA_CERTIDAO) VALUES (%1, 1, CURRENT_DATE, 'DE OUTRA ENTRADA', 'S')")
            .arg(PRIMEIRA + 4));
    QStringList averbacoes;
    QString tituloAverbacao;
    m_Outros = [&](QDialog& p_Janela) {
        if (auto* a = p_Janela.findChild<TFrmAverbacao*>()) {
            p_Janela.show();
            QApplication::processEvents();
            tituloAverbacao = a->windowTitle();
            TDataSetMemoria& lista = a->CDSConsulta();
            for (lista.Primeiro(); lista.Ativo() && !lista.Fim(); lista.Proximo())
                averbacoes << lista.CampoPorNome("AVERBACAO").ComoTexto().trimmed();
            Foto(p_Janela, "TFrmAverbaLivroE_programa");
        }
        return int(QDialog::Rejected);
    };
    ASSERT_TRUE(f->BtnAverbacao->isEnabled());
    f->BtnAverbacao->click();
    EXPECT_EQ(tituloAverbacao, "Averbação Livro E") << Textos().join("|").toStdString();
    EXPECT_EQ(averbacoes, QStringList{"INTERDIÇÃO LEVANTADA"});

    // The acts performed on the first entry: its registration act.
    Mostra(*f, PRIMEIRA);
    QString nomeAtos;
    int atos = -1;
    m_Outros = [&](QDialog& p_Janela) {
        auto* j = qobject_cast<TFrmConsultaAtosPraticados*>(&p_Janela);
        if (!j)
            return int(QDialog::Rejected);
        j->show();
        nomeAtos = j->QZ_TextEdit_Nome->text();
        atos = j->cxGrid1->model()->rowCount();
        Foto(*j, "TFrmConsultaAtosPraticados_livroe_programa");
        j->BtnFechar->click();
        return j->result();
    };
    Gravador().Limpa();
    f->ActnVerAtosPraticados->trigger();
    EXPECT_EQ(nomeAtos, Nome(PRIMEIRA)) << Textos().join("|").toStdString();
    EXPECT_EQ(atos, 1);

    // SIRC: the book's own act is refused; a birth recorded in it is stamped,
    // the first administrator leaving no audit row.
    int dialogos = 0;
    m_Outros = [&](QDialog& p_Janela) {
        auto* d = qobject_cast<TFrmSIRC_DataEnvio*>(&p_Janela);
        if (!d)
            return int(QDialog::Rejected);
        ++dialogos;
        d->show();
        EXPECT_EQ(d->QZ_TextEdit_Nome->text(), Nome(PRIMEIRA + 1));
        d->QZ_CheckBox_NaoEnviadoSIRC->setChecked(false);
        d->QZ_DateEdit_DataEnvioSIRC->DefineData(TDateTime::DeData(QDate::currentDate()));
        Foto(*d, "TFrmSIRC_DataEnvio_livroe");
        d->BtnOkClick();
        d->hide();
        return d->result();
    };
    Gravador().Limpa();
    f->ActnControleSIRC->trigger();
    EXPECT_EQ(Textos(), QStringList{"Tipo de Registro não é enviado ao SIRC."});
    EXPECT_EQ(dialogos, 0);
    Mostra(*f, PRIMEIRA + 1);
    f->ActnControleSIRC->trigger();
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM LIVROE WHERE CODLIVROE = %1 AND ENVIADO_SIRC = "
                                     "CURRENT_DATE")
                          .arg(PRIMEIRA + 1))
                  .toInt(),
              1)
        << Textos().join("|").toStdString();
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'LIVROE'").toInt(), 0);
    m_Outros = nullptr;
}

TEST_F(AcoesLivroEPrograma, EscreventeSoUsaAsAcoesQueSeusDireitosDao)
{
    CriaEscrevente();
    DaDireitosEscrevente("ActnRegistroLivroE", "FrmRegistroLivroE", {"Actn2ViaCertidao", "ControledeenvrioaoSIRC1"});
    ASSERT_TRUE(Entra("MARIA", "segredo", "nova maria")) << Textos().join("|").toStdString();
    TFrmRegistroLivroE* f = Abre();
    ASSERT_NE(f, nullptr);
    ListaTodas(*f);
    // A page change never gives back what her rights refused.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        EXPECT_TRUE(f->Actn2ViaCertidao->isEnabled());
        EXPECT_TRUE(f->BtnGerar2ViaCertidao->isEnabled());
        EXPECT_TRUE(f->ActnControleSIRC->isEnabled());
        for (QAction* a : {f->ActnAverbacao, f->ActnGerarTermo, f->ActnGerarCertidao, f->Actn2ViaCertidaoReduzida,
                           f->ActnVerAtosPraticados, f->ActnNumeracaoManual, f->ActnIncluir, f->ActnAlterar})
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        for (QPushButton* b : {f->BtnAverbacao, f->BtnGerarTermo, f->BtnGerarCertidao, f->Btn_GED_Digitalizar,
                               f->Btn_GED_Visualizar})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        f->ExibePagina(peDados, f->TbShtDados);
        EXPECT_FALSE(f->ActnNumeracaoManual->isEnabled());
        f->ExibePagina(peGrid, nullptr);
    }
    Mostra(*f, PRIMEIRA);
    // Viewing is not changing: her rights leave the registry number as it is.
    ConfereGerarMatricula(*f, "LIVROE", "CODLIVROE", PRIMEIRA, false);
}

TEST_F(AcoesLivroEPrograma, QuemPodeAlterarGeraAMatriculaComAAuditoriaDaAlteracao)
{
    CriaEscrevente();
    DaDireitosEscrevente("ActnRegistroLivroE", "FrmRegistroLivroE", {"ActnAlterar"});
    ASSERT_TRUE(Entra("MARIA", "segredo", "nova maria")) << Textos().join("|").toStdString();
    TFrmRegistroLivroE* f = Abre();
    ASSERT_NE(f, nullptr);
    Mostra(*f, PRIMEIRA);
    ConfereGerarMatricula(*f, "LIVROE", "CODLIVROE", PRIMEIRA, true);
}

}  // namespace
