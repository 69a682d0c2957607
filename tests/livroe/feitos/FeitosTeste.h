/*
 * Gives the tests of the cases forms a common base on top of the register-form fixture: forms
 * registered, today's date as the server's, and modal dialogs answered by code. A test sets its
 * answer first and then triggers the action that opens the dialog; look-ups are answered by row
 * name, other dialogs by the test's own function. What was offered is kept for the test to compare
 * afterwards. Separate helpers write rows straight into the database, past the forms, and turn a
 * listing into plain text.
 */
#pragma once
// The Livro de Feitos on a fresh database: the register forms opened as the
// clerk uses them, the archive look-up answered by choosing a named row, and
// the records a case may concern.
#include "core/state/DataServidor.h"
#include "core/widgets/JanelaModal.h"
#include "livroe/feitos/FormulariosFeitos.h"
#include "shell/forms/FrmConsulta.h"
#include "shell/relatorios/FrmFRPreview.h"
#include "tests/registers/FormCadastroTeste.h"
#include "tests/support/EscolhaConsulta.h"

#include <QDate>
#include <QDialog>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

class TTesteFeitos : public TTesteFormCadastro {
protected:
    void SetUp() override
    {
        TTesteFormCadastro::SetUp();
        TFrmConsulta::Registra();
        TfrmFRPreview::Registra();
        RegistraFormulariosFeitos();
        DataServidor::Define(TDateTime::DeData(QDate::currentDate()));
        // The answers are read when a dialog opens, not here, so a test may change them between
        // two clicks. Titles pile up over the whole test, while the offered rows are those of the
        // last look-up only. Without a function of the test's own, a dialog counts as rejected.
        DefineExibeModal([this](QDialog& p_Janela) {
            if (auto* consulta = qobject_cast<TFrmConsulta*>(&p_Janela)) {
                m_Titulos << consulta->windowTitle();
                m_Oferecidos = EscolheNaConsulta(*consulta, m_Escolher);
                return consulta->result();
            }
            return m_Modal ? m_Modal(p_Janela) : int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        // The handler holds a pointer to this fixture, so it is removed before the fixture goes
        // away. The base class is torn down last, in the reverse of the order in SetUp.
        DefineExibeModal(nullptr);
        DataServidor::Limpa();
        TTesteFormCadastro::TearDown();
    }
    QStringList Textos() const
    {
        QStringList t;
        for (const TPedidoMensagem& m : Gravador().mensagens)
            t << m.texto;
        return t;
    }
    // One record of each kind a case may concern, and a process not yet
    // registered.
    void Registros() const
    {
        // Grooms and brides come before the marriages that name them. Process 100 has book, page,
        // order and dates, while process 101 has zeros and no dates, which makes it the one not
        // yet registered.
        const char* linhas[] = {
            "INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, LIVRONASCIMENTO, FOLHANASCIMENTO, FRENTEVERSO, "
            "ORDEMNASCIMENTO, DATAREGISTRO, SITUACAOREGISTRO) VALUES (11, 'ANA D''ÁVILA', 1, 10, 'V', 30, "
            "'2020-05-04', 'A')",
            "INSERT INTO OBITO (CODOBITO, NOME, LIVROOBITO, FOLHAOBITO, FRENTEVERSO, ORDEMOBITO, DATAREGISTRO, "
            "SITUACAOREGISTRO) VALUES (21, 'LUIZ SOUZA', 8, 2, 'F', 4, '2024-02-02', 'A')",
            "INSERT INTO NOIVO (CODNOIVO, NOMENOIVO) VALUES (1, 'CARLOS')",
            "INSERT INTO NOIVA (CODNOIVA, NOMENOIVA) VALUES (1, 'DANIELA')",
            "INSERT INTO NOIVO (CODNOIVO, NOMENOIVO) VALUES (2, 'EDUARDO')",
            "INSERT INTO NOIVA (CODNOIVA, NOMENOIVA) VALUES (2, 'FERNANDA')",
            "INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, LIVROCASAMENTO, FOLHACASAMENTO, FRENTEVERSO, "
            "ORDEMCASAMENTO, DATACASAMENTO, DATAREGISTRO, TIPOCASAMENTO, SITUACAOREGISTRO) VALUES (100, 1, 1, 2, 5, "
            "'F', 9, '2021-06-12', '2021-06-12', 'C', 'A')",
            "INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, LIVROCASAMENTO, FOLHACASAMENTO, ORDEMCASAMENTO, "
            "TIPOCASAMENTO, SITUACAOREGISTRO) VALUES (101, 2, 2, 0, 0, 0, 'C', 'A')",
            "INSERT INTO LIVROE (CODLIVROE, NOME, LIVRO, FOLHA, ORDEM, FRENTEVERSO, TIPO, DATAREGISTRO) VALUES "
            "(31, 'MARCOS EMANCIPADO', 1, 3, 5, 'F', 'EMANCIPAÇÃO', '2019-09-09')",
        };
        for (const char* l : linhas)
            Sql(QString::fromUtf8(l));
    }
    // A case stored as another workstation left it.
    void Caso(int p_Codigo, const QString& p_Requerente, const QString& p_Tipo, const QString& p_Ligacao,
              int p_Chave, const QString& p_Status, int p_Livro, int p_Folha, int p_Termo, int p_Ordem,
              const QString& p_Data) const
    {
        // The term goes to ORDEMFEITO and the yearly order to ORDEMANUAL. p_Ligacao names the
        // column that links the case to its record, and a key of 0 or less is written there as
        // NULL. Quotes in the requester are doubled here, so callers pass the plain name.
        Sql(QStringLiteral("INSERT INTO FEITO (CODFEITO, CODFEI_NAT, DATAREGISTRO, LIVROFEITO, FOLHAFEITO, ORDEMFEITO, "
                           "ORDEMANUAL, REQUERENTE, TIPO, TIPOINCLUSAO, STATUS, REG_TARDIO, TELEFONE, %1) VALUES (%2, "
                           "1, '%3', %4, %5, %6, %7, '%8', '%9', 'A', '%10', 'N', '         ', %11)")
                .arg(p_Ligacao)
                .arg(p_Codigo)
                .arg(p_Data)
                .arg(p_Livro)
                .arg(p_Folha)
                .arg(p_Termo)
                .arg(p_Ordem)
                .arg(QString(p_Requerente).replace(QLatin1Char('\''), QStringLiteral("''")), p_Tipo, p_Status)
                .arg(p_Chave > 0 ? QString::number(p_Chave) : QStringLiteral("NULL")));
    }
    // The lines pdftotext reads from the listing's PDF.
    static QString TextoListagem(TfrmFRPreview& p_Listagem)
    {
        // The folder and the PDF are deleted on return, so the text is handed back and not the
        // path. A failed export gives an empty text.
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath("listagem.pdf");
        if (!p_Listagem.Report.ExportaPDF(pdf))
            return QString();
        QProcess p;
        // pdftotext has to be on the search path. "-layout" keeps the columns side by side and the
        // final "-" sends the text to standard output, which is read after a wait of at most 60
        // seconds.
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // Has to hold the name of the wanted row before the click that opens the look-up.
    QString m_Escolher;
    QStringList m_Titulos, m_Oferecidos;
    std::function<int(QDialog&)> m_Modal;
};
