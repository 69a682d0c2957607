#pragma once
// The death form on a fresh database: the seal stock and act 217 of the
// registration, the clerk, every right granted to the logged user (the
// program's own rights are proven in the program's tests), the local lists
// in the program's folder, the form opened as the main window opens it and
// an entry typed as a clerk types it.
#include "death/registro/FrmRegistroObito.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "tests/death/ObitoTeste.h"
#include "users/audit/AuditoriaCadastro.h"
#include "tests/support/TodosOsDireitos.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

class TTesteFormObito : public TTesteObito {
protected:
    void SetUp() override
    {
        TTesteObito::SetUp();
        InstalaAuditoriaCadastro();
        DefineFonteDireitos(&m_Direitos);
        TCartorio::SeloDigitalAtivo = true;
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (2, "
            "'CLARA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')");
        Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (1, 'IGB', 0)");
        Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, "
            "UTILIZA_SELO, POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (1, 217, 'REGISTRO DE ÓBITO', "
            "'REGISTRO DE ÓBITO', 'RECIBO 217', 0, 'S', 'N', 'A', 'DG', 1)");
        for (int i = 1; i <= 8; ++i)
            Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES "
                               "(%1, 'IGB0000%1-00%1', 'D', 'IGB', 'DG')")
                    .arg(i));
    }
    void TearDown() override
    {
        Fecha();
        DefineFonteDireitos(nullptr);
        TCartorio::SeloDigitalAtivo = false;
        TTesteObito::TearDown();
    }

    TFrmRegistroObito& Abre()
    {
        m_Form = std::make_unique<TFrmRegistroObito>();
        m_Form->Cria();
        m_Form->show();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return *m_Form;
    }
    void Fecha()
    {
        m_Form.reset();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    // A new entry typed as the clerk does, on the numbering the server gave.
    static void Preenche(TFrmRegistroObito& f, const QString& p_Nome)
    {
        f.QZ_TextEdit_Nome->setText(p_Nome);
        f.QZ_ComboSelecao_Sexo->SetTexto("M", 0);
        f.QZ_DateEdit_DataNascimento->DefineData(Data(1950, 4, 2));
        f.QZ_DateEdit_DataObito->DefineData(Hoje() - 1);
        f.QZ_HoraEdit_HoraObito->setText("14:35");
        f.QZ_TextEdit_Pai_Nome->setText("JOÃO D'ÁVILA");
        f.QZ_TextEdit_Mae_Nome->setText("ROSA D'ÁVILA");
        f.MmCausaObito->setPlainText("INFARTO AGUDO DO MIOCÁRDIO");
        f.PnlPesquisaCidadeObito->MostraDados("10");
        f.PnlPesquisaCemiterio->MostraDados("5");
        f.QZ_TextEdit_NomeMedico->setText("DR. CARLOS PEREIRA");
        f.QZ_TextEdit_CRMMedico->setText("CRM-MS 1234");
        f.QZ_TextEdit_NomeMedico2->setText("DR. PAULO");
        f.QZ_TextEdit_CRMMedico2->setText("CRM 9");
        f.QZ_TextEdit_Estabelecimento->setText("HOSPITAL REGIONAL");
        f.QZ_TextEdit_EnderecoObito->setText("AV. MATO GROSSO");
        f.QZ_TextEdit_NumPredioObito->setText("500");
        f.QZ_TextEdit_ComplEndObito->setText("BLOCO B");
        f.QZ_TextEdit_BairroObito->setText("CENTRO");
        f.QZ_TextEdit_NomeDeclarante->setText("MARIA DA SILVA");
        f.QZ_ValidadorNum_DDD_Declarante->setText("67");
        f.QZ_ValidadorDoc_Fone_Declarante->DefineTexto("999887766");
        f.QZ_ValidadorDoc_CPF_Declarante->DefineTexto("52998224725");
        f.QZ_TextEdit_Decl_Qualificacao->setText("filha");
    }

    int Conta(const QString& p_Sql) const { return Escalar(p_Sql).toInt(); }
    QString Mensagens() const { return Textos().join(" | "); }

    // The folder of the local lists, as the office-data cache reaches it.
    static QString PastaListas()
    {
        return QFileInfo(TDadosCartorioMemoria::GetInstance()->ListasLocais().ListaMedicos.Arquivo()).absolutePath() +
               QLatin1Char('/');
    }
    // A list file's lines (CR LF, windows-1252 as the lists write them).
    static QStringList Arquivo(const QString& p_Nome)
    {
        QFile f(PastaListas() + p_Nome);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList linhas;
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.trimmed().isEmpty())
                linhas << QString::fromLatin1(l).trimmed();
        return linhas;
    }
    static void Escreve(const QString& p_Nome, const QStringList& p_Linhas)
    {
        QFile f(PastaListas() + p_Nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QString& l : p_Linhas)
            f.write(l.toLatin1() + "\r\n");
    }

    std::unique_ptr<TFrmRegistroObito> m_Form;
    TTodosOsDireitos m_Direitos;
};
