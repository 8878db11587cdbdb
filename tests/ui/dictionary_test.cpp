// The built Russian dictionary carries every engine text the windows can show. The texts are
// gathered from the engine's own functions (through a translation hook that records what it is
// asked for), so a sentence added to the engine without a dictionary entry fails here.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "control/judges.h"
#include "engine/batch.h"
#include "engine/errors.h"
#include "engine/perfect_form.h"
#include "engine/solver.h"
#include "ui/common/ErrorUnit.h"
#include "ui/common/translation.h"

namespace truvex {
namespace {

// Letters of Ukrainian that Russian does not use: a text holding one was left untranslated.
bool HasUkrainianLetters(const QString& text) {
  return text.contains(QRegularExpression(QStringLiteral("[іїєґІЇЄҐ]")));
}

class DictionaryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("../Qorvel.mld");
    ASSERT_TRUE(QFile::exists(path)) << "build the dictionary first (target truvex_dictionary)";
    s_dictionary = new QTranslator;
    ASSERT_TRUE(s_dictionary->load(path));
  }
  static void TearDownTestSuite() {
    delete s_dictionary;
    s_dictionary = nullptr;
  }

  // Every source text, translated in the "Engine" context, is present, differs from the
  // source and holds no Ukrainian-only letter.
  static void ExpectTranslated(const std::set<std::string>& sources) {
    for (const std::string& source : sources) {
      const QString russian = s_dictionary->translate(kEngineContext, source.c_str());
      EXPECT_FALSE(russian.isEmpty()) << "no entry for \"" << source << "\"";
      EXPECT_NE(russian, QString::fromStdString(source)) << source;
      EXPECT_FALSE(HasUkrainianLetters(russian)) << source << " -> " << russian.toStdString();
    }
  }

  // A hook that remembers what it was asked to translate and answers with the source.
  Translate Recorder() {
    return [this](std::string_view text) {
      m_asked.emplace(text);
      return std::string(text);
    };
  }

  std::set<std::string> m_asked;
  static QTranslator* s_dictionary;
};

QTranslator* DictionaryTest::s_dictionary = nullptr;

// Errors 1-20 as the error window words them (12, 14 and 15 are pieced around a detail), with
// and without an offending symbol (error 5 has a sentence for each).
TEST_F(DictionaryTest, EveryNumberedErrorIsTranslated) {
  int sentences = 0;
  for (int number = 1; number <= 20; ++number) {
    for (const std::optional<char> symbol : {std::optional<char>(), std::optional<char>('A')}) {
      const FormulaError error{number, symbol};
      if (ErrorSentence(error).empty()) continue;
      const QString ukrainian = ErrorSentenceText(error, QStringLiteral("X1"));
      ASSERT_TRUE(QCoreApplication::installTranslator(s_dictionary));
      const QString russian = ErrorSentenceText(error, QStringLiteral("X1"));
      QCoreApplication::removeTranslator(s_dictionary);
      EXPECT_NE(russian, ukrainian) << "error " << number;
      EXPECT_FALSE(HasUkrainianLetters(russian))
          << "error " << number << ": " << russian.toStdString();
      ++sentences;
    }
  }
  EXPECT_GE(sentences, 18);  // 17 numbered sentences, error 5 twice, error 20
}

TEST_F(DictionaryTest, FormulaClassesAndSolverVerdictsAreTranslated) {
  for (const FormulaClassKind kind :
       {FormulaClassKind::IdenticallyTrue, FormulaClassKind::IdenticallyFalse,
        FormulaClassKind::Satisfiable})
    m_asked.insert(FormulaClassText(kind));
  for (const SolveOutcome outcome : {SolveOutcome::SystemHolds, SolveOutcome::NoSolutions}) {
    SolveResult result;
    result.outcome = outcome;
    SolveVerdict(result, Recorder());
  }
  EXPECT_EQ(m_asked.size(), 5u);
  ExpectTranslated(m_asked);
}

TEST_F(DictionaryTest, JudgesVerdictsAndExplanationsAreTranslated) {
  VerdictText(Right(), Recorder());
  VerdictText(Wrong(), Recorder());
  const int last = static_cast<int>(Explanation::NotAllForms);
  for (int k = 1; k <= last; ++k)
    EXPECT_FALSE(ExplanationText(Wrong(static_cast<Explanation>(k), 3), Recorder()).empty())
        << "explanation " << k;
  EXPECT_GE(m_asked.size(), 20u);  // the row explanations share their pieces
  ExpectTranslated(m_asked);
}

// A batch run through the hook: the verdicts of tasks 6 and 7, the "no perfect form" answers
// of a constant table, and the messages about a missing or malformed request.
TEST_F(DictionaryTest, BatchVerdictsAndMessagesAreTranslated) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  BatchOptions options;
  options.translate = Recorder();
  options.reportMessage = [](const std::string&) {};
  options.reportError = [](const FormulaError&) {};
  const auto run = [&](const std::string& name, const std::string& request) {
    const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path, std::ios::binary) << request;
    return RunBatchJob(path, options);
  };
  EXPECT_EQ(run("same.txt", "2\r\nA\r\nA\r\n6\r\n"), kBatchOk);
  EXPECT_EQ(run("differ.txt", "2\r\nA\r\nB\r\n6\r\n"), kBatchOk);
  EXPECT_EQ(run("follows.txt", "2\r\nA\r\nA\r\n7\r\n"), kBatchOk);
  EXPECT_EQ(run("not_follows.txt", "2\r\nA\r\nB\r\n7\r\n"), kBatchOk);
  EXPECT_EQ(run("last_follows.txt", "3\r\nA\r\nB\r\nA\r\n7\r\n"), kBatchOk);
  EXPECT_EQ(run("last_not.txt", "3\r\nA\r\nB\r\nC\r\n7\r\n"), kBatchOk);
  EXPECT_EQ(run("true_table.txt", "-1\r\nA|F\r\n11\r\n4\r\n"), kBatchOk);
  EXPECT_EQ(run("false_table.txt", "-1\r\nA|F\r\n00\r\n5\r\n"), kBatchOk);
  const size_t answers = m_asked.size();
  EXPECT_EQ(answers, 8u);
  EXPECT_EQ(run("bad_code.txt", "x\r\n"), kBatchMalformed);
  EXPECT_EQ(run("early_end.txt", "1\r\n"), kBatchMalformed);
  const std::vector<std::string> noRequest = {"/WEB"};
  EXPECT_EQ(RunBatchMode(noRequest, options), kBatchMissingParameter);
  const std::vector<std::string> missing = {"/WEB", folder.filePath("none.txt").toStdString()};
  EXPECT_EQ(RunBatchMode(missing, options), kBatchMissingRequest);
  EXPECT_EQ(m_asked.size(), answers + 4);
  ExpectTranslated(m_asked);
}

}  // namespace
}  // namespace truvex
