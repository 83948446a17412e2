<script type="text/javascript">
<!--
// Pop-up calendar of the date fields. new DynCal(variableName, callbackName,
// startYear, endYear) puts a calendar button after the field's input; a picked
// day is handed to the callback as (day, month, year), month counted from 1.
var DynCalMonthNames = ["{#calJan#}", "{#calFeb#}", "{#calMar#}", "{#calApr#}", "{#calMay#}", "{#calJun#}",
                        "{#calJul#}", "{#calAug#}", "{#calSep#}", "{#calOkt#}", "{#calNov#}", "{#calDez#}"];
var DynCalDayNames = ["{#calMo#}", "{#calTu#}", "{#calWe#}", "{#calTh#}", "{#calFr#}", "{#calSa#}", "{#calSu#}"];

// The picked date as the form wants it.
function formatDate(date, month, year)
{
   var day = (date < 10 ? "0" : "") + date;
   month = (month < 10 ? "0" : "") + month;
   year = "" + year;
   return {#calDateFormat#};
}

function DynCal(variableName, callbackName, startYear, endYear)
{
   var today = new Date();
   this.variableName = variableName;
   this.callbackName = callbackName;
   this.startYear = Math.min(startYear, endYear);
   this.endYear = Math.max(startYear, endYear);
   this.year = Math.min(Math.max(today.getFullYear(), this.startYear), this.endYear);
   this.month = today.getMonth();
   this.isOpen = false;

   var self = this;
   var anchor = document.currentScript;
   this.box = document.createElement("span");
   this.box.className = "dyncal-anchor";
   this.button = document.createElement("button");
   this.button.type = "button";
   this.button.className = "dyncal-button";
   this.button.setAttribute("aria-haspopup", "dialog");
   this.button.innerHTML = '<img src="cal.png" alt="..." width="16" height="16">';
   this.button.onclick = function () { self.toggleCal(); };
   this.popup = document.createElement("div");
   this.popup.className = "dyncal";
   this.popup.id = variableName + "_popup";
   this.popup.setAttribute("role", "dialog");
   this.popup.style.display = "none";
   this.popup.onkeydown = function (e) { return self.keyDown(e || window.event); };
   this.box.appendChild(this.button);
   this.box.appendChild(this.popup);
   if (anchor && anchor.parentNode) anchor.parentNode.insertBefore(this.box, anchor);
   else document.body.appendChild(this.box);
}

DynCal.prototype.toggleCal = function ()
{
   this.isOpen = !this.isOpen;
   if (this.isOpen)
   {
      this.render();
      this.popup.style.display = "block";
      this.focusDay(1);
   }
   else
   {
      this.popup.style.display = "none";
      this.button.focus();
   }
};

DynCal.prototype.render = function ()
{
   var self = this;
   var html = '<table class="dyncal-table" cellspacing="0" cellpadding="2"><tr class="dyncal-head"><th colspan="7">'
            + '<button type="button" class="dyncal-nav" data-step="-1">&lsaquo;</button> '
            + '<select class="dyncal-month">';
   for (var m = 0; m < 12; m++)
      html += '<option value="' + m + '"' + (m == this.month ? ' selected' : '') + '>' + DynCalMonthNames[m] + '</option>';
   html += '</select> <select class="dyncal-year">';
   for (var y = this.startYear; y <= this.endYear; y++)
      html += '<option value="' + y + '"' + (y == this.year ? ' selected' : '') + '>' + y + '</option>';
   html += '</select> <button type="button" class="dyncal-nav" data-step="1">&rsaquo;</button></th></tr><tr class="dyncal-days">';
   for (var d = 0; d < 7; d++) html += '<th>' + DynCalDayNames[d] + '</th>';
   html += '</tr><tr>';
   var first = (new Date(this.year, this.month, 1).getDay() + 6) % 7;
   var count = new Date(this.year, this.month + 1, 0).getDate();
   for (var c = 0; c < first; c++) html += '<td></td>';
   for (var day = 1; day <= count; day++)
   {
      html += '<td><button type="button" class="dyncal-day" data-day="' + day + '">' + day + '</button></td>';
      if ((first + day) % 7 == 0 && day < count) html += '</tr><tr>';
   }
   html += '</tr></table>';
   this.popup.innerHTML = html;
   var buttons = this.popup.getElementsByTagName("button");
   for (var b = 0; b < buttons.length; b++)
   {
      buttons[b].onclick = function ()
      {
         if (this.className == "dyncal-day") self.pick(parseInt(this.getAttribute("data-day"), 10));
         else self.step(parseInt(this.getAttribute("data-step"), 10));
      };
   }
   this.popup.getElementsByTagName("select")[0].onchange = function () { self.month = parseInt(this.value, 10); self.render(); };
   this.popup.getElementsByTagName("select")[1].onchange = function () { self.year = parseInt(this.value, 10); self.render(); };
};

DynCal.prototype.step = function (months)
{
   var month = this.month + months;
   var year = this.year + Math.floor(month / 12);
   month = ((month % 12) + 12) % 12;
   if (year < this.startYear || year > this.endYear) return;
   this.year = year;
   this.month = month;
   this.render();
};

DynCal.prototype.pick = function (day)
{
   window[this.callbackName](day, this.month + 1, this.year);
};

DynCal.prototype.focusDay = function (day)
{
   var days = this.popup.getElementsByClassName("dyncal-day");
   if (days.length == 0) return;
   days[Math.min(Math.max(day, 1), days.length) - 1].focus();
};

// Arrow keys move between days, Page Up/Down between months, Escape closes.
DynCal.prototype.keyDown = function (e)
{
   var key = e.key || "";
   var target = e.target || e.srcElement;
   var day = target && target.className == "dyncal-day" ? parseInt(target.getAttribute("data-day"), 10) : 0;
   var moves = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -7, ArrowDown: 7 };
   if (key == "Escape") { this.toggleCal(); return false; }
   if (key == "PageUp" || key == "PageDown") { this.step(key == "PageUp" ? -1 : 1); this.focusDay(day || 1); return false; }
   if (day && moves[key] !== undefined) { this.focusDay(day + moves[key]); return false; }
   return true;
};
//-->
</script>
