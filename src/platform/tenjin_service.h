#pragma once

namespace brisquel {

/// Counts the app's starts, and reports them and some cleared stages to the attribution SDK.
class TenjinService {
public:
    void Init();
    /// Reports only the stages in the table `tenjin_event`, and those at the tuned interval.
    void SendTenjinClearEvent(int orderId);

    int AppStartCount() const;
    void SetAppStartCount(int count);
};

}  // namespace brisquel
