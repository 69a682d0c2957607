#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// INI file as the office's workstations keep it: Latin-1 text (a file saved
// as UTF-8, with or without its byte-order mark, is read and written back as
// UTF-8), sections in square brackets, key=value lines. Section and key names
// are compared without case; every other line (comments, blank lines, unknown
// keys) is kept as it stands when the file is written again, with its own
// line end, and a file without a final line end stays so. Writes go to disk
// at once.
class TArquivoIni {
public:
    explicit TArquivoIni(const QString& p_Caminho);

    const QString& Caminho() const { return m_Caminho; }
    bool Existe() const;

    QString LeTexto(const QString& p_Secao, const QString& p_Chave, const QString& p_Padrao = QString()) const;
    int LeInteiro(const QString& p_Secao, const QString& p_Chave, int p_Padrao) const;
    bool ExisteChave(const QString& p_Secao, const QString& p_Chave) const;
    bool ExisteSecao(const QString& p_Secao) const;
    QStringList Secoes() const;
    QStringList Chaves(const QString& p_Secao) const;

    // Answer false when the file could not be written, or when a name or the
    // value holds a line break (it would add lines of its own to the file);
    // MensagemErro then says why.
    bool GravaTexto(const QString& p_Secao, const QString& p_Chave, const QString& p_Valor);
    bool GravaInteiro(const QString& p_Secao, const QString& p_Chave, int p_Valor);
    bool ApagaChave(const QString& p_Secao, const QString& p_Chave);
    bool ApagaSecao(const QString& p_Secao);

    // Reads the file again from disk (the constructor reads it once).
    void Recarrega();

    const QString& MensagemErro() const { return m_Erro; }

private:
    struct Linha {
        QString texto;   // the line as read (or as rebuilt after a write)
        QString secao;   // section this line belongs to (the header's own name for a header)
        QString chave;   // key of a key=value line, empty otherwise
        QString fim;     // its line end as read: "\r\n", "\n", or empty for a last line without one
        bool cabecalho = false;
    };
    int IndiceChave(const QString& p_Secao, const QString& p_Chave) const;
    int IndiceCabecalho(const QString& p_Secao) const;
    bool Salva();

    QString m_Caminho;
    std::vector<Linha> m_Linhas;
    QString m_FimLinha = QStringLiteral("\r\n");  // for lines the program adds
    bool m_Utf8 = false;
    bool m_MarcaUtf8 = false;
    bool m_SemFimFinal = false;
    QString m_Erro;
};
