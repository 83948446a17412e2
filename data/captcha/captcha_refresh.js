<script type="text/javascript">
<!--
// Loads a new captcha image; the time stamp defeats the browser cache.
function RefreshCaptcha()
{
   var image = document.getElementById("captcha_image");
   if (image) image.src = "{#CAPTCHALINK#}&refresh=" + new Date().getTime();
}
//-->
</script>
