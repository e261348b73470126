/*
 * Test doubles for the message sink and the clock. RecordingSink stores each Show and Ask call in
 * entries, in call order. Ask is answered from the queue svar first and from answer once the queue
 * is empty. FixedClock always reports one set moment. A test reads entries or Texts() after the
 * code under test has run, and Clear() empties the record between steps.
 */
#pragma once

#include "base/IClock.h"
#include "base/IMessageSink.h"

#include <string>
#include <vector>

// Records every message and question; answers questions with a set answer.
class RecordingSink : public IMessageSink {
public:
    struct Entry {
        MessageIcon icon;
        std::string caption;
        std::string text;
    };
    std::vector<Entry> entries;
    Answer answer = Answer::Yes;
    // Answers given to the next questions in turn, before `answer`.
    std::vector<Answer> svar;

    void Show(MessageIcon icon, const std::string& caption, const std::string& text) override
    {
        entries.push_back({icon, caption, text});
    }
    // Ask records the question the same way Show records a message, so Texts() lists questions and
    // messages together in call order. The buttons offered play no part in the answer.
    Answer Ask(MessageIcon icon, const std::string& caption, const std::string& text, Buttons) override
    {
        entries.push_back({icon, caption, text});
        if (!svar.empty()) {
            const Answer a = svar.front();
            // Taking answers from the front keeps the queue's order: with svar {No, Yes}, the
            // first question gets No, the second Yes, and every later one gets answer.
            svar.erase(svar.begin());
            return a;
        }
        return answer;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> t;
        for (const auto& e : entries)
            t.push_back(e.text);
        return t;
    }
    // Only the record is emptied; svar and answer keep their values.
    void Clear() { entries.clear(); }
};

// A clock that stands still at a chosen moment.
class FixedClock : public IClock {
public:
    // std::tm counts years from 1900 and months from 0, so FixedClock(2006, 6, 15) stores tm_year
    // 106 and tm_mon 5, and Idag adds both back. Seconds and the other fields stay zero because
    // now is value-initialised.
    FixedClock(int aar, int md, int dag, int time = 12, int minut = 0)
    {
        now.tm_year = aar - 1900;
        now.tm_mon = md - 1;
        now.tm_mday = dag;
        now.tm_hour = time;
        now.tm_min = minut;
    }
    CDato Idag() const override { return CDato::FraDato(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday); }
    std::tm Nu() const override { return now; }
    // The field is public so a test can move the clock after construction, as SectionPrint does
    // with the hour and minute.
    std::tm now{};
};
