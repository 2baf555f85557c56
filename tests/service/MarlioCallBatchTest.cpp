// Calls sent together against a real marlio-sim: the same answers as one call at a time, and a
// failure that stays with its own call.
#include "service/MarlioCallBatch.h"
#include "service/MarlioServerPort.h"
#include "service/ServiceWait.h"
#include "support/CancellingWaitObserver.h"
#include "support/SimTestSuite.h"

#include <QElapsedTimer>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every value of an answer as one text, so that two answers compare in full.
QString Dump(const bq::CategoriesAnswer& answer)
{
    // The first line is the return code with the return text attached directly, with no separator
    // between them.
    QStringList lines{QString::number(answer.returncode) + answer.returntext};
    for (const bq::categoryresult& category : answer.data) {
        // One line per category: id, parent id and description, then the ids of its properties, in
        // answer order.
        QString line = u"%1 %2 %3:"_s.arg(category.category_id)
                           .arg(category.category_parent_id)
                           .arg(category.category_description);
        for (const bq::csp_ids& property : category.csp_ids)
            line += u' ' + QString::number(property.csp_id);
        lines.append(line);
    }
    return lines.join(u'\n');
}

// One line per property, with its options written as id=name pairs, so option names and their
// order are compared too.
QString Dump(const bq::CatSpecPropertiesAnswer& answer)
{
    QStringList lines{QString::number(answer.returncode) + answer.returntext};
    for (const bq::catspecpropresult& property : answer.data) {
        QString line = u"%1 %2 %3 %4:"_s.arg(property.csp_id)
                           .arg(property.cspd_desc)
                           .arg(property.csp_type)
                           .arg(property.csp_feature);
        for (const bq::val_desc& option : property.val_desc)
            line += u' ' + QString::number(option.option_id) + u'=' + option.option_name;
        lines.append(line);
    }
    return lines.join(u'\n');
}

QString Dump(const bq::ItemListAnswer& answer)
{
    QStringList lines{QString::number(answer.returncode) + answer.returntext};
    // Countries and regions compare by id and name only.
    for (const bq::item& entry : answer.data)
        lines.append(QString::number(entry.id) + u' ' + entry.name_);
    return lines.join(u'\n');
}

class MarlioCallBatchTest : public SimTestSuite {
protected:
    // Faults live on the shared sim, so both SetUp and TearDown clear them. A fault injected in
    // one test cannot reach another.
    void SetUp() override { ASSERT_TRUE(s_sim->clearFaults()); }
    void TearDown() override { ASSERT_TRUE(s_sim->clearFaults()); }

    // The answer and its status are kept apart for each call, so a failure can be tied to its call
    // while the others are still read.
    struct Answers {
        bq::CatSpecPropertiesAnswer properties;
        bq::Status propertiesFetched;
        bq::CategoriesAnswer categories;
        bq::Status categoriesFetched;
        bq::ItemListAnswer countries;
        bq::Status countriesFetched;
        bq::ItemListAnswer regions;
        bq::Status regionsFetched;
        // What each call's own work found in its answer: -1 while the work did not run.
        qsizetype propertiesSeen = -1;
        qsizetype categoriesSeen = -1;
        qsizetype countriesSeen = -1;
        qsizetype regionsSeen = -1;
    };

    // Queues four calls, each with an answer to fill, a status to set and work to run once the
    // answer is whole, and then sends them all with send. The callbacks hold references to the
    // local answers, so they are only valid while this function runs.
    static Answers FetchTogether(bq::MarlioServerPort& port)
    {
        Answers answers;
        bq::MarlioCallBatch batch(port);
        batch.getcatspecproperties(1, answers.properties, answers.propertiesFetched,
                                   [&answers] { answers.propertiesSeen = answers.properties.data.size(); });
        batch.getcategories(1, answers.categories, answers.categoriesFetched,
                            [&answers] { answers.categoriesSeen = answers.categories.data.size(); });
        batch.getcountries(0, answers.countries, answers.countriesFetched,
                           [&answers] { answers.countriesSeen = answers.countries.data.size(); });
        batch.getregions(0, answers.regions, answers.regionsFetched,
                         [&answers] { answers.regionsSeen = answers.regions.data.size(); });
        batch.send();
        // Returned by value after send, so the callbacks have already run or been skipped.
        return answers;
    }

    // A new port for each test, with a 30-second receive time-out.
    bq::MarlioServerPort port{s_sim->config(), std::chrono::seconds(30)};
};

TEST_F(MarlioCallBatchTest, AnswersSentTogetherAreTheAnswersOfSingleCalls)
{
    const Answers together = FetchTogether(port);
    ASSERT_TRUE(together.propertiesFetched.ok()) << together.propertiesFetched.errorText().toStdString();
    ASSERT_TRUE(together.categoriesFetched.ok()) << together.categoriesFetched.errorText().toStdString();
    ASSERT_TRUE(together.countriesFetched.ok()) << together.countriesFetched.errorText().toStdString();
    ASSERT_TRUE(together.regionsFetched.ok()) << together.regionsFetched.errorText().toStdString();

    // A second port makes the same four requests one at a time, as the reference for the batched
    // answers.
    bq::MarlioServerPort single(s_sim->config(), std::chrono::seconds(30));
    const auto properties = single.getcatspecproperties(1);
    const auto categories = single.getcategories(1);
    const auto countries = single.getcountries(0);
    const auto regions = single.getregions(0);
    ASSERT_TRUE(properties.ok() && categories.ok() && countries.ok() && regions.ok());
    // Over 100 categories ensures the comparison is not between two empty lists.
    EXPECT_GT(together.categories.data.size(), 100);
    EXPECT_EQ(Dump(together.properties), Dump(*properties));
    EXPECT_EQ(Dump(together.categories), Dump(*categories));
    EXPECT_EQ(Dump(together.countries), Dump(*countries));
    EXPECT_EQ(Dump(together.regions), Dump(*regions));
    // The work named with each call ran once its answer was whole.
    EXPECT_EQ(together.propertiesSeen, properties->data.size());
    EXPECT_EQ(together.categoriesSeen, categories->data.size());
    EXPECT_EQ(together.countriesSeen, countries->data.size());
    EXPECT_EQ(together.regionsSeen, regions->data.size());
}

TEST_F(MarlioCallBatchTest, AFaultOrAMalformedAnswerStaysWithItsOwnCall)
{
    // The fault text names two calls: getcatspecproperties gets a malformed answer and
    // getcountries gets a fault. The other two calls stay normal.
    ASSERT_TRUE(s_sim->injectFaults(u"getcatspecproperties:malformed,getcountries:fault"_s));
    const Answers answers = FetchTogether(port);
    ASSERT_FALSE(answers.propertiesFetched.ok());
    // A malformed answer and a service fault give different error texts, so each status shows
    // which kind of failure it met.
    EXPECT_TRUE(answers.propertiesFetched.errorText().contains(u"A Marlio szolgáltatás válasza hibás"_s))
        << answers.propertiesFetched.errorText().toStdString();
    ASSERT_FALSE(answers.countriesFetched.ok());
    EXPECT_TRUE(answers.countriesFetched.errorText().contains(u"Szimulált szolgáltatáshiba"_s))
        << answers.countriesFetched.errorText().toStdString();
    EXPECT_TRUE(answers.countries.data.isEmpty()) << "a Fault fills in nothing";
    ASSERT_TRUE(answers.categoriesFetched.ok()) << answers.categoriesFetched.errorText().toStdString();
    // The calls between and after the spoiled ones still get full answers.
    EXPECT_GT(answers.categories.data.size(), 100);
    ASSERT_TRUE(answers.regionsFetched.ok()) << answers.regionsFetched.errorText().toStdString();
    EXPECT_FALSE(answers.regions.data.isEmpty());
    // Both failed calls skip their work, while the calls that succeeded run theirs.
    EXPECT_EQ(answers.propertiesSeen, -1) << "no work on an answer that could not be read";
    EXPECT_EQ(answers.countriesSeen, -1) << "no work on a Fault";
    EXPECT_EQ(answers.categoriesSeen, answers.categories.data.size());
    EXPECT_EQ(answers.regionsSeen, answers.regions.data.size());
}

TEST_F(MarlioCallBatchTest, ACancelledWaitEndsTheCallsAfterItAtOnce)
{
    ASSERT_TRUE(port.getversions(0).ok()); // the service description is read outside the watch
    // The first queued call is made to time out, so the cancel happens before any other call is
    // waited on.
    ASSERT_TRUE(s_sim->injectFaults(u"getcatspecproperties:timeout"_s));
    CancellingWaitObserver observer;
    // The observer is global, so it is set just around the batch and reset to null right after.
    bq::SetServiceWaitObserver(&observer);
    QElapsedTimer clock;
    clock.start();
    const Answers answers = FetchTogether(port);
    bq::SetServiceWaitObserver(nullptr);

    // Far below the 30-second receive time-out, so the wait was cut short instead of running out.
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(observer.started, observer.ended);
    EXPECT_EQ(observer.started, 1) << "the calls after the cancelled one are not waited for";
    // All four statuses, including the calls queued after the cancelled one, carry the cancel
    // text.
    for (const bq::Status* ended :
         {&answers.propertiesFetched, &answers.categoriesFetched, &answers.countriesFetched, &answers.regionsFetched}) {
        ASSERT_FALSE(ended->ok());
        EXPECT_TRUE(ended->errorText().contains(u"hívását megszakította"_s)) << ended->errorText().toStdString();
    }
    for (const qsizetype seen :
         {answers.propertiesSeen, answers.categoriesSeen, answers.countriesSeen, answers.regionsSeen})
        EXPECT_EQ(seen, -1) << "no work on a call that was cancelled";

    // Faults are cleared before the next batch, which must succeed on the same port.
    ASSERT_TRUE(s_sim->clearFaults());
    EXPECT_TRUE(FetchTogether(port).regionsFetched.ok()) << "the connection serves the next batch";
}

} // namespace
