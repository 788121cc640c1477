  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
/  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
/  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
T  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
h  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
'  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
h  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
f  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
p  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
g  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
T  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
h  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
f  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
/  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
/  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
h  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
p  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
g  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
f  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
,  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
w  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
h  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
E  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
I  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
h  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
h  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
/  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
/  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
h  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
h  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
'  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
p  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
#  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
<  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
m  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
>  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
#  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
"  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
/  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
H  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
h  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
"  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
#  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
"  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
/  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
E  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
I  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
h  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
"  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
#  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
"  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
f  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
S  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
p  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
p  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
h  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
"  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
x  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
"  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
C  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
"  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
L  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
L  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
V  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
M  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
F  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
I  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
*  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
,  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
h  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
*  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
*  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
*  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
{  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
f  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
Q  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
L  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
g  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
g  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
0  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
}  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
x  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
"  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
C  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
"  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
L  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
L  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
V  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
M  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
F  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
T  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
O  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
I  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
p  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
8  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
_  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
*  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
,  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
_  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
{  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
g  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
_  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
w  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
x  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
f  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
T  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
x  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
,  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
L  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
E  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
I  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
f  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
_  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
f  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
x  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
f  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
'  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
\  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
'  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
f  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
!  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
g  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
_  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
w  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
p  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
{  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
D  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
L  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
E  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
I  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
x  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
b  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
0  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
,  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
f  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
,  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
x  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
m  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
_  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
p  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
f  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
x  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
f  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
+  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
1  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
}  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
D  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
E  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
x  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
g  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
m  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
m  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
{  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
g  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
x  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
}  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
m  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
D  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
E  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
m  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
/  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
/  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
B  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
h  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
m  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
m  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
F  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
U  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
Z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
Z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
_  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
C  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
H  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
E  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
C  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
K  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
h  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
_  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
m  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
h  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
_  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
f  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
!  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
{  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
F  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
U  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
Z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
Z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
_  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
C  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
H  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
E  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
C  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
K  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
m  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
g  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
m  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
m  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
g  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
0  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
}  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
F  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
U  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
Z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
Z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
_  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
C  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
H  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
E  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
C  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
K  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
-  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
>  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
m  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
-  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
>  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
&  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
&  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
-  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
>  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
m  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
p  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
y  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
_  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
b  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
j  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
m  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
-  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
>  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
m  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
p  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
y  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
_  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
b  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
j  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
<  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
E  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
R  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
>  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
&  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
-  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
>  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
_  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
f  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
F  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
P  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
g  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
,  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
E  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
I  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
F  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
U  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
Z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
Z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
_  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
C  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
H  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
E  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
C  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
K  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
f  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
<  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
f  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
E  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
I  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
-  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
1  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
F  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
U  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
Z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
Z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
_  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
C  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
H  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
E  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
C  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
K  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
f  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
0  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
<  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
E  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
R  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
>  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
p  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
g  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
S  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
c  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
P  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
g  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
,  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
o  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
E  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
I  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
F  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
U  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
Z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
Z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
_  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
C  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
H  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
E  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
C  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
K  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
p  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
g  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
=  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
-  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
f  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
F  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
U  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
Z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
Z  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
_  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
C  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
H  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
E  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
C  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
K  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
:  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
q  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
a  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
l  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
p  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
g  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
b  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
g  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
,  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
p  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
g  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
d  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
,  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
v  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
.  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
b  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
g  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
(  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
+  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
f  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
i  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
s  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
)  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
e  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
t  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
u  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
r  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
n  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
   // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
0  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
;  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
}  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));

  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
